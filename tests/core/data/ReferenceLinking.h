#pragma once

// The family linking passes as plain all-pairs loops: every record against
// every record, both loops in table order, each change seen at once by the
// pairs that follow. Slow (n x n) and obviously right, so the tests compare
// the indexed passes of core/data/FamilyLinking.h against them field by field
// and the register benchmark measures what the indexing saves.

#include "support/TextRecords.h"

#include <algorithm>
#include <vector>

namespace sippora::reference {

inline void LinkParents(std::vector<testing::TextRecord>& NornTable) {
    for (testing::TextRecord& p : NornTable) {
        for (testing::TextRecord& c : NornTable) {
            if (p.Moniker == c.MotherMoniker) {
                c.Generation = std::max(c.Generation, p.Generation + 1);
                c.MotherName = p.Name;
                p.IsMother = true;
            }
            if (p.Moniker == c.FatherMoniker) {
                c.Generation = std::max(c.Generation, p.Generation + 1);
                c.FatherName = p.Name;
                p.IsFather = true;
            }
            if (c.MotherName.empty())
                c.MotherName = UnknownParent;
            if (c.FatherName.empty())
                c.FatherName = UnknownParent;
        }
    }
}

inline void LevelSiblings(std::vector<testing::TextRecord>& NornTable) {
    for (testing::TextRecord& a : NornTable) {
        for (testing::TextRecord& b : NornTable) {
            if (a.MotherMoniker == b.MotherMoniker) {
                if (a.Name == b.Name)
                    continue;
                if (a.FatherName.find('?') != std::string::npos && a.Generation > b.Generation)
                    b.Generation = a.Generation;
            }
            if (a.FatherMoniker == b.FatherMoniker && a.Name != b.Name &&
                a.MotherName.find('?') != std::string::npos && a.Generation > b.Generation)
                b.Generation = a.Generation;
        }
    }
}

inline void LinkGenerations(std::vector<testing::TextRecord>& NornTable) {
    for (testing::TextRecord& p : NornTable) {
        for (testing::TextRecord& c : NornTable) {
            if (p.Moniker == c.MotherMoniker) {
                c.Generation = std::max(c.Generation, p.Generation + 1);
                p.IsMother = true;
            }
            if (p.Moniker == c.FatherMoniker) {
                c.Generation = std::max(c.Generation, p.Generation + 1);
                p.IsFather = true;
            }
        }
    }
}

} // namespace sippora::reference

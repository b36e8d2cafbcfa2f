// Locating and patching the parent field of the register and of an export
// file. The first byte picks the file and the parent; the next eight are the
// new moniker; the rest is the file. Properties: the length never changes,
// only the field's bytes change, and a patched register reads as the same
// table but the field.
#include "core/data/ParentUpdate.h"
#include "core/data/RegisterParser.h"
#include "support/FakeGameFiles.h"

#include <cstdlib>

using namespace sippora;

namespace {

const std::string Folder = "C:\\Creatures\\";

// Where two byte strings of equal length differ, as [first, last + 1).
std::pair<std::size_t, std::size_t> changedRange(const Bytes& a, const Bytes& b) {
    std::size_t first = 0;
    while (first < a.size() && a[first] == b[first])
        ++first;
    std::size_t end = a.size();
    while (end > first && a[end - 1] == b[end - 1])
        --end;
    return {first, end};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 9)
        return 0;
    const bool exported = data[0] & 1;
    const ParentKind kind = data[0] & 2 ? ParentKind::Mother : ParentKind::Father;
    const std::string moniker(reinterpret_cast<const char*>(data + 1), 8);
    const Bytes file(data + 9, data + size);

    // The child: the first entry's moniker as read, or the export's moniker
    // position by the tag rule's neighbour, else a fixed one.
    const ParsedRegister before = ParseRegister(file);
    const std::string child =
        !before.Entries.empty()
            ? std::string(before.Entries[(data[0] >> 2) % before.Entries.size()].Record.Moniker)
            : std::string("42434b31");
    FakeGameFiles files;
    const std::string path = exported ? Folder + "Norn.exp" : Folder + "The Register";
    files.Files[path] = file;
    const WriteOutcome outcome = exported
                                     ? SetExportParent(files, Folder, "Norn", moniker, child, kind)
                                     : SetRegisterParent(files, Folder, moniker, child, kind);
    const Bytes& after = files.Files[path];
    if (after.size() != file.size())
        std::abort();
    if (outcome != WriteOutcome::Done && after != file)
        std::abort();
    const auto [first, end] = changedRange(file, after);
    if (end > first && end - first > MonikerLength)
        std::abort();
    if (!exported && after != file) {
        const ParsedRegister read = ParseRegister(after);
        if (read.Layout != before.Layout || read.Entries.size() != before.Entries.size())
            std::abort();
        for (std::size_t i = 0; i < read.Entries.size(); ++i) {
            EntryTexts was = before.Entries[i].Record, is = read.Entries[i].Record;
            was.MotherMoniker = is.MotherMoniker = was.FatherMoniker = is.FatherMoniker = {};
            if (was != is)
                std::abort();
        }
    }
    return 0;
}

/*
 * Writes a newly named parent's moniker over one parent-moniker field, in place, in "The Register"
 * or in a norn's export file. SetRegisterParent and SetExportParent build the file's path and hand
 * PatchParentField a lookup bound to the child's moniker and the parent kind. Within one
 * GameFiles::PatchFile call, the lookup finds the field in the file's content, MakeParentPatch
 * turns it into a BytePatch, and for the register only ChangesOnlyTheField re-reads the patched
 * bytes before the patch is returned for writing. Every failure comes back as a WriteOutcome, and
 * nothing is written.
 */
#include "core/data/ParentUpdate.h"

#include "core/data/NornRecord.h"
#include "core/data/ParentFieldLocator.h"
#include "core/data/RegisterParser.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <utility>
#include <variant>

namespace sippora {

namespace {

constexpr std::size_t LongestFileName = 255;

// Whether the patched register reads, with the start-up's reader, as the same
// table except the one field. A file outside the game's layout can come to fit
// it once a field changes (or a scanned one find another byte 8), and the next
// start would then read a different table.
bool ChangesOnlyTheField(std::span<const std::uint8_t> bytes, const BytePatch& patch,
                         ParentKind kind) {
    // A copy, since the content is a read-only view; it must outlive `after`, whose texts are
    // views into it.
    Bytes patched(bytes.begin(), bytes.end());
    std::copy(patch.Replacement.begin(), patch.Replacement.end(),
              patched.begin() + static_cast<std::ptrdiff_t>(patch.Offset));
    const ParsedRegister before = ParseRegister(bytes);
    const ParsedRegister after = ParseRegister(patched);
    if (before.Layout != after.Layout || before.Truncation != after.Truncation ||
        before.Entries.size() != after.Entries.size())
        return false;
    for (std::size_t i = 0; i < before.Entries.size(); ++i) {
        const RegisterEntry& was = before.Entries[i];
        // Taken by value so that its patched parent moniker can be put back before the records are
        // compared.
        RegisterEntry is = after.Entries[i];
        if (is.MonikerOffset != was.MonikerOffset || is.FatherField != was.FatherField ||
            is.MotherField != was.MotherField)
            return false;
        // The patched entry's parent moniker differs by design, so the old one is restored and
        // only the rest of the record must match.
        const bool patchedHere = kind == ParentKind::Mother
                                     ? was.MotherField.DataOffset == patch.Offset
                                     : was.FatherField.DataOffset == patch.Offset;
        if (patchedHere)
            (kind == ParentKind::Mother ? is.Record.MotherMoniker : is.Record.FatherMoniker) =
                kind == ParentKind::Mother ? was.Record.MotherMoniker : was.Record.FatherMoniker;
        if (is.Record != was.Record)
            return false;
    }
    return true;
}

// Opens the file once, finds the field in its content with `locate` and
// overwrites it there, within the same open.
template <typename Locate>
WriteOutcome PatchParentField(GameFiles& files, const std::string& path,
                              std::string_view newParentMoniker, Locate locate,
                              std::optional<ParentKind> registerField = std::nullopt) {
    return files.PatchFile(path, [&](std::span<const std::uint8_t> bytes) -> PatchDecision {
        const FieldLookup lookup = locate(bytes);
        if (const auto* outcome = std::get_if<WriteOutcome>(&lookup))
            return *outcome;
        // For example, a field of Length 8 and the moniker "ABCDEFGHIJ" give the bytes "ABCDEFGH"
        // at DataOffset; a 5-byte moniker gives nothing.
        auto patch = MakeParentPatch(std::get<TextField>(lookup), newParentMoniker);
        if (!patch)
            return WriteOutcome::FieldTooLong;
        // An empty field has nothing to overwrite, so the update counts as done without a write.
        if (patch->Replacement.empty())
            return WriteOutcome::Done;
        // Only register updates pass a kind; export files are not re-read.
        if (registerField && !ChangesOnlyTheField(bytes, *patch, *registerField))
            return WriteOutcome::ReadingWouldChange;
        return *std::move(patch);
    });
}

} // namespace

std::optional<BytePatch> MakeParentPatch(const TextField& field,
                                         std::string_view newParentMoniker) {
    if (field.Length > newParentMoniker.size())
        return std::nullopt;
    const auto moniker = newParentMoniker.substr(0, field.Length);
    return BytePatch{field.DataOffset, Bytes(moniker.begin(), moniker.end())};
}

// The cut counts the folder and ".exp" as well.
std::optional<std::string> ExportFileName(std::string_view folder, std::string_view currentName) {
    if (currentName.find_first_of("\\/:") != std::string_view::npos ||
        currentName.find("..") != std::string_view::npos)
        return std::nullopt;
    std::string name(folder);
    name += currentName;
    name += ".exp";
    return CutText(name, LongestFileName);
}

WriteOutcome SetRegisterParent(GameFiles& files, const std::string& mainDirectory,
                               std::string_view newParentMoniker, std::string_view childMoniker,
                               ParentKind kind) {
    return PatchParentField(
        files, mainDirectory + "The Register", newParentMoniker,
        [&](std::span<const std::uint8_t> bytes) {
            return LocateRegisterParentField(bytes, childMoniker, kind);
        },
        kind);
}

WriteOutcome SetExportParent(GameFiles& files, std::string_view folder,
                             std::string_view currentName, std::string_view newParentMoniker,
                             std::string_view childMoniker, ParentKind kind) {
    const auto path = ExportFileName(folder, currentName);
    // A refused name and a missing file give the same outcome.
    if (!path || !files.FileExists(*path))
        return WriteOutcome::ExportNotFound;
    return PatchParentField(files, *path, newParentMoniker,
                            [&](std::span<const std::uint8_t> bytes) {
                                return LocateExportParentField(bytes, childMoniker, kind);
                            });
}

} // namespace sippora

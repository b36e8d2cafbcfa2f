// The album reader and the marking of the table by its names.
#include "core/data/AlbumMarks.h"

#include <cstdlib>

using namespace sippora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const AlbumNames album = ParseAlbum(std::span<const std::uint8_t>(data, size));
    NornData table;
    // At most 64 names are put in the table, which keeps each run short.
    for (std::size_t i = 0; i < album.Names.size() && i < 64; ++i) {
        // The property is checked before marking: the parser never yields a name longer than
        // NameLength.
        if (album.Names[i].size() > NameLength)
            std::abort();
        NornRecord record;
        // The names are added in reverse, so the table's order differs from the album's.
        record.Name = table.Texts.add(album.Names[album.Names.size() - 1 - i]);
        table.NornTable.push_back(record);
    }
    MarkAlbumNorns(album.Names, table);
    // Marking must keep every table name within NameLength as well.
    for (const NornRecord& record : table.NornTable)
        if (table.text(record.Name).size() > NameLength)
            std::abort();
    return 0;
}

/*
 * Builds a sample Wine prefix holding a Creatures installation. pathsFor derives every location
 * from the output folder and options, SystemRegText writes the registry keys that point the game
 * at its folders, and WriteInstallation deletes and rebuilds the prefix, writing system.reg, the
 * register, album, palette and sounds, then one photo album and one export file per norn as its
 * fields ask. The registry text needs only the Windows-side path strings, so it can be built
 * without an output folder.
 */
#include "sample/SampleInstallation.h"

#include "core/text/Windows1252.h"

#include <cctype>
#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace sippora::sample {

namespace {

namespace fs = std::filesystem;

// Wine's registry stamps: seconds since 1970 after the key, and the same
// moment as a FILETIME.
constexpr const char* KeyStamp = "] 1589213247\n#time=1d627b1d0b0a2f6\n";

// The name is UTF-8 so it can serve both as a file-system folder and, after Utf8ToWindows1252, as
// the registry value.
std::string mainFolderName(const SampleOptions& options) {
    return options.UmlautMainDirectory ? "Kreat\xC3\xBCren" : "Creatures"; // UTF-8
}

// Decodes UTF-8 (from Windows1252ToUtf8, so always valid) into code points.
std::vector<char32_t> codePoints(std::string_view utf8) {
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        // The lead byte gives the number of continuation bytes: below 0x80 none, 0xC0–0xDF one,
        // 0xE0–0xEF two, higher three.
        const int extra = lead < 0x80 ? 0 : lead < 0xe0 ? 1 : lead < 0xf0 ? 2 : 3;
        // The mask keeps the lead byte's payload bits: 0x1f for one extra byte, 0x0f for two, 0x07
        // for three. For example, 0xC3 0xA9 gives 0x03, then (0x03 << 6) | 0x29 = 0xE9.
        char32_t point = extra == 0 ? lead : lead & (0x3f >> extra);
        // The bound check stops at the end of a cut-off sequence; i still jumps past it, so the
        // outer loop ends.
        for (int k = 1; k <= extra && i + k < utf8.size(); ++k) {
            point = (point << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3f);
        }
        points.push_back(point);
        i += 1 + extra;
    }
    return points;
}

// A quoted registry string as Wine writes it: \\ and \" escaped, characters
// outside printable ASCII as \x and their UTF-16 code in hex (four digits
// when a hex digit follows, so that it cannot be read as part of it).
std::string regString(std::string_view windows1252) {
    const std::vector<char32_t> points = codePoints(Windows1252ToUtf8(windows1252));
    std::string out = "\"";
    for (std::size_t i = 0; i < points.size(); ++i) {
        const char32_t c = points[i];
        if (c == '\\' || c == '"') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c > 0x7e) {
            // E.g. U+00E9 before "a" becomes \x00e9a, but before a space it becomes \xe9.
            const bool hexFollows = i + 1 < points.size() && points[i + 1] < 0x80 &&
                                    std::isxdigit(static_cast<int>(points[i + 1]));
            char escape[16];
            std::snprintf(escape, sizeof escape, hexFollows ? "\\x%04x" : "\\x%x",
                          static_cast<unsigned>(c));
            out += escape;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

// Backslashes in the key path are doubled, as in the registry file; KeyStamp supplies the closing
// bracket and the timestamp lines.
std::string keyLine(std::string_view path) {
    std::string out = "[";
    for (char c : path) {
        out += c;
        if (c == '\\') {
            out += '\\';
        }
    }
    return out + KeyStamp;
}

// A file that cannot be opened leaves the stream failed too, so both open and write errors throw.
void writeFile(const fs::path& path, const Bytes& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    if (!file) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

void writeText(const fs::path& path, const std::string& text) {
    writeFile(path, Bytes(text.begin(), text.end()));
}

// Called with an empty out by SystemRegText; only the *Value strings reach the registry, and they
// do not depend on out.
InstallationPaths pathsFor(const fs::path& out, const SampleOptions& options) {
    InstallationPaths paths;
    paths.Prefix = out / "prefix";
    paths.MainDirectory = paths.Prefix / "drive_c" / "Program Files" / mainFolderName(options);
    paths.MainDirectoryValue =
        Utf8ToWindows1252("C:\\Program Files\\" + mainFolderName(options) + "\\");
    // MainDirectoryValue ends in a backslash, so the subfolders are appended directly.
    paths.PaletteDirectoryValue = paths.MainDirectoryValue + "Palettes\\";
    paths.SoundDirectoryValue = paths.MainDirectoryValue + "Sounds\\";
    return paths;
}

} // namespace

std::string SystemRegText(const SampleOptions& options) {
    const InstallationPaths paths = pathsFor({}, options);
    // A 64-bit prefix keeps a 32-bit program's keys under Wow6432Node, so the game's key and the
    // x86 ProgramFilesDir go there.
    const std::string node = options.Win64Prefix ? "Software\\Wow6432Node\\" : "Software\\";
    std::string text = "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n";
    text += options.Win64Prefix ? "#arch=win64\n" : "#arch=win32\n";
    text += "\n" + keyLine("Software\\Classes\\.txt") +
            "@=\"txtfile\"\n\"Content Type\"=\"text/plain\"\n\"PerceivedType\"=\"text\"\n";
    text += "\n" + keyLine("Software\\Microsoft\\Windows\\CurrentVersion") +
            "\"CommonFilesDir\"=\"C:\\\\Program Files\\\\Common Files\"\n"
            "\"DevicePath\"=str(2):\"%SystemRoot%\\\\inf\"\n"
            "\"ProgramFilesDir\"=\"C:\\\\Program Files\"\n";
    if (options.Win64Prefix) {
        text += "\n" + keyLine(node + "Microsoft\\Windows\\CurrentVersion") +
                "\"ProgramFilesDir\"=\"C:\\\\Program Files (x86)\"\n";
    }
    text += "\n" + keyLine(node + "Millennium Interactive\\Creatures\\1.0") +
            "\"Main Directory\"=" + regString(paths.MainDirectoryValue) + "\n" +
            "\"Palette Directory\"=" + regString(paths.PaletteDirectoryValue) + "\n" +
            "\"Sound Directory\"=" + regString(paths.SoundDirectoryValue) + "\n";
    text += "\n" + keyLine("System\\CurrentControlSet\\Control\\Print\\Printers\\Sample Printer") +
            "\"Attributes\"=dword:00000040\n"
            "\"Default DevMode\"=hex:53,00,61,00,6d,00,70,00,6c,00,65,00,20,00,50,00,72,00,\\\n"
            "  69,00,6e,00,74,00,65,00,72,00,00,00,01,04,00,05,dc,00,00,00\n"
            "\"Port\"=\"LPT1:\"\n";
    return text;
}

// Breeds the population from the same options, so one seed gives the whole installation.
InstallationPaths WriteInstallation(const fs::path& out, const SampleOptions& options) {
    return WriteInstallation(out, options, MakePopulation(options));
}

InstallationPaths WriteInstallation(const fs::path& out, const SampleOptions& options,
                                    const Population& population) {
    const InstallationPaths paths = pathsFor(out, options);
    // Removing the old prefix first keeps files from an earlier run, such as albums of norns no
    // longer bred, out of the new one.
    fs::remove_all(paths.Prefix);
    fs::create_directories(paths.Prefix / "dosdevices");
#ifndef _WIN32
    // Windows has no such links ("c:" is not even a file name there); a
    // prefix written there gets its drive link when copied to Linux and
    // started by Wine, which makes the missing link for drive C:.
    fs::create_directory_symlink("../drive_c", paths.Prefix / "dosdevices" / "c:");
#endif
    fs::create_directories(paths.MainDirectory / "Palettes");
    fs::create_directories(paths.MainDirectory / "Sounds");
    writeText(paths.Prefix / "system.reg", SystemRegText(options));

    // A fresh installation has empty files.
    const bool fresh = population.Norns.empty();
    // An empty population gives zero-byte Register and Album files instead of serialized empty
    // lists.
    writeFile(paths.MainDirectory / "The Register", fresh ? Bytes{} : RegisterBytes(population));
    writeFile(paths.MainDirectory / "Album", fresh ? Bytes{} : AlbumBytes(population));
    writeFile(paths.MainDirectory / "Palettes" / "palette.dta", PaletteBytes());
    for (SampleSound sound : {SampleSound::Start, SampleSound::NoAlbum, SampleSound::Closing}) {
        writeFile(paths.MainDirectory / "Sounds" / SoundFileName(sound), WavBytes(sound));
    }
    for (const SampleNorn& norn : population.Norns) {
        // PhotoCount 0 still writes an album file, one with no photos; only -1 writes none.
        if (norn.PhotoCount >= 0) {
            writeFile(paths.MainDirectory / (norn.Moniker + ".Photo Album"), PhotoAlbumBytes(norn));
        }
        // The export is named by the norn's name, converted to UTF-8 for the file system, not by
        // its moniker.
        if (norn.ExportDataSize > 0) {
            writeFile(paths.MainDirectory / (Windows1252ToUtf8(norn.Name) + ".exp"),
                      ExportBytes(norn));
        }
    }
    return paths;
}

} // namespace sippora::sample

/*
 * Checks WindowsRegistry against a real key under HKEY_LOCAL_MACHINE, so the tests need the right
 * to create keys there. The fixture names the key after the running test and writes values with
 * raw RegSetValueExW calls in a chosen view. TearDown deletes the key from both the 32-bit and the
 * 64-bit views. The cases show what text values come back as in Windows-1252, which values read as
 * empty, and that only the 32-bit view counts.
 */
#ifdef _WIN32

#include "platform/native/registry/WindowsRegistry.h"

#include <gtest/gtest.h>
#include <string>
#include <windows.h>

namespace sippora {
namespace {

// A key of its own under HKEY_LOCAL_MACHINE\Software per test, written in
// the 32-bit view (where the game's installer writes) or the 64-bit one, and
// removed from both at the end.
class WindowsRegistryKey : public ::testing::Test {
protected:
    // The running test's name keeps each test's key apart.
    const std::string keyPath = std::string("Software\\Sippora Tests\\") +
                                ::testing::UnitTest::GetInstance()->current_test_info()->name();

    void TearDown() override {
        for (REGSAM view : {KEY_WOW64_32KEY, KEY_WOW64_64KEY}) {
            // Deletes only the test's key, leaving the Sippora Tests parent; a failure, such as a
            // view never written, is ignored.
            RegDeleteKeyExW(HKEY_LOCAL_MACHINE, wideKeyPath().c_str(), view, 0);
        }
    }

    // Widens byte by byte, which holds for these ASCII names.
    std::wstring wideKeyPath() const { return std::wstring(keyPath.begin(), keyPath.end()); }

    // `bytes` as they are, so a value may lack its terminator.
    void write(const std::wstring& name, DWORD type, const void* bytes, DWORD size,
               REGSAM view = KEY_WOW64_32KEY) const {
        HKEY key = nullptr;
        // ASSERT_EQ in a void helper returns from the helper only, and the test goes on.
        ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, wideKeyPath().c_str(), 0, nullptr, 0,
                                  KEY_SET_VALUE | view, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        EXPECT_EQ(RegSetValueExW(key, name.c_str(), 0, type, static_cast<const BYTE*>(bytes), size),
                  ERROR_SUCCESS);
        RegCloseKey(key);
    }

    void writeText(const std::wstring& name, const std::wstring& text, DWORD type = REG_SZ,
                   REGSAM view = KEY_WOW64_32KEY) const {
        // The size includes the terminating null, at two bytes a character.
        write(name, type, text.c_str(), static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)),
              view);
    }

    // Declared after keyPath, so it is built from the path once that is already set.
    WindowsRegistry registry{keyPath};
};

TEST_F(WindowsRegistryKey, TextValuesComeBackInWindows1252) {
    writeText(L"Main Directory", L"C:\\Kreat\u00fcren\\");
    writeText(L"Expanded", L"%ProgramFiles%\\Creatures\\", REG_EXPAND_SZ);
    const std::wstring unterminated = L"C:\\Ohne Ende\\";
    // The size leaves out the terminator, so the reader must stop at the data's end.
    write(L"Unterminated", REG_SZ, unterminated.data(),
          static_cast<DWORD>(unterminated.size() * sizeof(wchar_t)));
    // Characters with no Windows-1252 byte, which come back as question marks.
    writeText(L"Cyrillic", L"C:\\\u041d\u043e\u0440\u043d\\");
    // A value name with a non-ASCII character, asked for in Windows-1252.
    writeText(L"Verzeichnis f\u00fcr Fotos", L"Fotos\\");
    const DWORD number = 7;
    write(L"Number", REG_DWORD, &number, sizeof(number));
    // Zero bytes of REG_SZ data, which reads as empty.
    write(L"Empty", REG_SZ, L"", 0);

    ASSERT_TRUE(registry.GameKeyExists());
    struct Case {
        const char* name;
        std::string expected;
    };
    for (const auto& [name, expected] : {
             Case{"Main Directory", "C:\\Kreat\xFCren\\"},
             Case{"main directory", "C:\\Kreat\xFCren\\"},
             Case{"Expanded", "%ProgramFiles%\\Creatures\\"},
             Case{"Unterminated", "C:\\Ohne Ende\\"},
             Case{"Cyrillic", "C:\\????\\"},
             Case{"Verzeichnis f\xFCr Fotos", "Fotos\\"},
             Case{"Number", ""},
             Case{"Empty", ""},
             Case{"Missing", ""},
         }) {
        EXPECT_EQ(registry.ReadGameDirectory(name), expected) << name;
    }
}

TEST_F(WindowsRegistryKey, OnlyThe32BitViewCounts) {
    writeText(L"Main Directory", L"C:\\64\\", REG_SZ, KEY_WOW64_64KEY);
    // A value only in the 64-bit view leaves the game key missing.
    EXPECT_FALSE(registry.GameKeyExists());
    EXPECT_EQ(registry.ReadGameDirectory("Main Directory"), "");
    writeText(L"Main Directory", L"C:\\32\\");
    EXPECT_TRUE(registry.GameKeyExists());
    EXPECT_EQ(registry.ReadGameDirectory("Main Directory"), "C:\\32\\");
}

TEST_F(WindowsRegistryKey, AMissingKeyHasNoValues) {
    EXPECT_FALSE(registry.GameKeyExists());
    EXPECT_EQ(registry.ReadGameDirectory("Main Directory"), "");
}

} // namespace
} // namespace sippora

#endif

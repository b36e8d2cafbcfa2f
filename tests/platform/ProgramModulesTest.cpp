/*
 * Checks where program modules are sought, and how LoadProgramModule finds a Qt plugin by name and
 * returns its instance cast to a requested interface. When the module is missing or lacks that
 * interface, the call returns null and fills an error text that says why.
 */
#include "platform/modules/ProgramModules.h"

#include "platform/sound/SoundOutput.h"
#include "support/QtTestApplication.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>

// An interface no module implements.
class NoModuleInterface {
public:
    virtual ~NoModuleInterface() = default;
};
// This gives the interface a Qt interface id, so qobject_cast can test a plugin instance against
// it; no module passes that test.
Q_DECLARE_INTERFACE(NoModuleInterface, "io.github.sippora.test.NoModuleInterface/1")

namespace sippora {
namespace {

class ProgramModules : public ::testing::Test {
protected:
    void SetUp() override { testing::qtTestApplication(); }
};

// The build tree puts the modules beside each program that loads them; the
// installed layout's folder comes first and is relative to the program.
TEST_F(ProgramModules, AreSoughtRelativeToTheProgram) {
    const QStringList folders = ProgramModuleDirectories();
    ASSERT_EQ(folders.size(), 2);
    const QDir program(QCoreApplication::applicationDirPath());
    EXPECT_TRUE(folders[0].endsWith(QStringLiteral("/sippora"))) << folders[0].toStdString();
    EXPECT_EQ(folders[1], program.filePath(QStringLiteral("sippora-modules")));
}

TEST_F(ProgramModules, SoundModuleLoadsOnceWithItsInterface) {
    QString error;
    auto* module = LoadProgramModule<SoundModule>(QStringLiteral("sippora_sound"), error);
    ASSERT_NE(module, nullptr) << error.toStdString();
    // A second load of the same name gives back the same instance rather than a new one.
    EXPECT_EQ(LoadProgramModule<SoundModule>(QStringLiteral("sippora_sound"), error), module);
    EXPECT_NE(module->openOutput(), nullptr);
}

TEST_F(ProgramModules, MissingModuleOrWrongInterfaceIsAnErrorThatSaysWhy) {
    QString error;
    // The error names both the module and a folder it was sought in.
    EXPECT_EQ(LoadProgramModule(QStringLiteral("sippora_no_such_module"), error), nullptr);
    EXPECT_TRUE(error.contains(QStringLiteral("sippora_no_such_module"))) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("sippora-modules"))) << error.toStdString();

    error.clear();
    // The module exists but does not implement the interface, so the load fails and the error
    // names the interface.
    EXPECT_EQ(LoadProgramModule<NoModuleInterface>(QStringLiteral("sippora_sound"), error),
              nullptr);
    EXPECT_TRUE(error.contains(QStringLiteral("NoModuleInterface"))) << error.toStdString();
}

} // namespace
} // namespace sippora

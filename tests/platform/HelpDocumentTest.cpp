// Finding the help document that stands for the old help file name.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/Dialogs.h"
#include "support/RecordingDialogs.h"

namespace {

// Checks how an old .HLP name is matched to an .html file on disk, how the list of folders to
// search is built, and how a replacement dialog object is installed and taken away. For the
// matching tests the fixture makes a fresh program folder with a help subfolder; a test puts files
// there with Touch and compares the full path FindHelpDocument returns. The last two tests need
// neither fixture nor files.
void Touch(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<html></html>");
}

class HelpDocumentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without
        // its folders.
        ASSERT_TRUE(root.isValid());
        ASSERT_TRUE(QDir(root.path()).mkdir(QStringLiteral("help")));
    }
    QString Program() const { return root.path(); }
    QString HelpFolder() const { return root.path() + QStringLiteral("/help"); }
    QStringList Folders() const { return {Program(), HelpFolder()}; }

    QTemporaryDir root;
};

TEST_F(HelpDocumentTest, MatchesTheBaseNameWithoutRegardToCase)
{
    Touch(Program() + QStringLiteral("/essaide1.html"));
    // The path comes back spelled as on disk, in lower case, not as the name was asked for.
    EXPECT_EQ(FindHelpDocument(QStringLiteral("ESSAIDE1.HLP"), Folders()), Program() + QStringLiteral("/essaide1.html"));
    EXPECT_EQ(FindHelpDocument(QStringLiteral("essaide1.HLP"), Folders()), Program() + QStringLiteral("/essaide1.html"));
}

TEST_F(HelpDocumentTest, LooksInTheHelpSubfolderToo)
{
    Touch(HelpFolder() + QStringLiteral("/Essaide1.HTML"));
    EXPECT_EQ(FindHelpDocument(QStringLiteral("essaide1.HLP"), Folders()), HelpFolder() + QStringLiteral("/Essaide1.HTML"));
}

TEST_F(HelpDocumentTest, PrefersTheProgramFolder)
{
    Touch(Program() + QStringLiteral("/essaide1.html"));
    Touch(HelpFolder() + QStringLiteral("/essaide1.html"));
    EXPECT_EQ(FindHelpDocument(QStringLiteral("essaide1.HLP"), Folders()), Program() + QStringLiteral("/essaide1.html"));
}

TEST_F(HelpDocumentTest, FindsNothingForOtherNames)
{
    // Near misses: a shorter extension, a longer base name, the old help file itself and a folder.
    Touch(Program() + QStringLiteral("/essaide1.htm"));
    Touch(Program() + QStringLiteral("/essaide12.html"));
    Touch(Program() + QStringLiteral("/essaide1.HLP"));
    ASSERT_TRUE(QDir(Program()).mkdir(QStringLiteral("essaide1.html.d")));
    EXPECT_TRUE(FindHelpDocument(QStringLiteral("essaide1.HLP"), Folders()).isEmpty());
    EXPECT_TRUE(FindHelpDocument(QStringLiteral("essaide1.HLP"), {}).isEmpty());
}

TEST(HelpFolders, AreTheProgramFolderThenItsHelpSubfolderThenTheInstalledDataFolder)
{
    const QString program = QCoreApplication::applicationDirPath();
    // cleanPath folds the "..": from /usr/bin the data folder is /usr/share/courbix.
    EXPECT_EQ(HelpFolders(), QStringList({program, program + QStringLiteral("/help"),
                                          QDir::cleanPath(program + QStringLiteral("/../share/courbix"))}));
    // An installed program finds its data folder from where it stands.
    EXPECT_EQ(ProgramDataFolders(QStringLiteral("/tmp/stage/usr/bin")),
              QStringList({"/tmp/stage/usr/bin", "/tmp/stage/usr/share/courbix"}));
}

TEST(SetDialogs, InstallsAndRestoresTheReplacement)
{
    RecordingDialogs outer;
    RecordingDialogs inner;
    {
        ScopedDialogs outerScope(outer);
        EXPECT_EQ(&Dialogs(), &outer);
        {
            ScopedDialogs innerScope(inner);
            EXPECT_EQ(&Dialogs(), &inner);
        }
        // Ending the inner scope must bring back the object it replaced, not the program's
        // default.
        EXPECT_EQ(&Dialogs(), &outer);
    }
    EXPECT_NE(&Dialogs(), &outer);
    EXPECT_NE(&Dialogs(), &inner);
}

} // namespace

/*
 * Takes whole project files through WriteRqFile and ReadRqFile on disk. Sample projects from the
 * helpers are saved, read into a second project and compared by value and by bytes, and one file
 * is built by hand so that a mistake shared by writer and reader shows up. Receiving projects get
 * their list columns from GiveColumns before a successful read, because the file brings cells and
 * counts but no column captions. The last test checks that failures give a reason and leave
 * project and folder as they were.
 */
#include "project/ProjectFile.h"

#include "ProjectCompare.h"
#include "ProjectSamples.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace project;

namespace {

// Each test gets a fixture of its own and with it an empty folder, which is removed when the test
// ends.
struct ProjectFileFixture : ::testing::Test {
    QTemporaryDir dir;
    QString Path(const QString& name) const { return dir.filePath(name); }
};

} // namespace

TEST_F(ProjectFileFixture, SavedProjectOpensWithEveryValueAndSavesToTheSameBytes) {
    ProjectData saved;
    projecttest::FillSample(saved);
    const QString path = Path("Silta.rq");
    QString error;
    ASSERT_TRUE(WriteRqFile(saved, path, "6.0.0", false, {}, &error)) << error.toStdString();

    ProjectData opened;
    projecttest::GiveColumns(opened);
    QList<int> progress;
    ASSERT_TRUE(ReadRqFile(
        opened, path, false, [&](int p, const QString&) { progress.append(p); }, &error))
        << error.toStdString();
    // Compares the values first, which names the one that differs; the byte comparison below only
    // says that something does.
    projecttest::ExpectSameStored(saved, opened);
    // A few dozen steps at most, rising.
    EXPECT_LE(progress.size(), 24);
    // Equal neighbours pass, so a step may be reported twice but never fall back.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(progress.first(), 20);
    EXPECT_EQ(progress.last(), 95);

    const QString again = Path("Again.rq");
    ASSERT_TRUE(WriteRqFile(opened, again, "6.0.0", false));
    EXPECT_EQ(testsupport::ReadBytes(again), testsupport::ReadBytes(path));
}

TEST_F(ProjectFileFixture, HandWrittenFileFromTheLayoutOpens) {
    // Version line, then a header block of one line, "h".
    QByteArray text = "4.0.17\r\n1\r\nh\r\n";
    // The first window: two text values, the second empty, no combo values, and one list of one
    // row and two columns. A value is preceded by its number of lines, so "b1" and "b2" form a
    // single cell.
    text += "2\r\n1\r\nPitk\xE4silta\r\n0\r\n"
            "0\r\n"
            "1\r\n1,2\r\n1\r\nA\r\n2\r\nb1\r\nb2\r\n";
    // The other three windows, each with no text values, combo values or lists.
    text += "0\r\n0\r\n0\r\n"
            "0\r\n0\r\n0\r\n"
            "0\r\n0\r\n0\r\n";
    // One check box with value 0, then one text document of 4 bytes.
    text += "1\r\n0\r\n"
            "1\r\n 4 \r\nabcd\r\n";
    const QByteArray bmp = projecttest::SamplePicture(platform::PictureBitmap, 13);
    QByteArray file;
    // Four bytes with the highest first, as the container header wants them: 13 becomes 0, 0, 0,
    // 13.
    auto be = [](int v) {
        const char b[] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
        return QByteArray(b, 4);
    };
    // Three entries are written out, the text, an absent picture and a bitmap of 13 bytes; the 20
    // zeros are the other four entries of five bytes.
    file +=
        be(int(text.size())) + char(0) + be(0) + char(0) + be(13) + char(1) + QByteArray(20, '\0') + "\r\n";
    // The second zero closes the empty first picture, and the last four close the absent ones.
    // Together there are seven, one for each part.
    file += text + '\0' + '\0' + bmp + '\0' + QByteArray(4, '\0');
    testsupport::WriteBytes(Path("Käsin.rq"), file);

    ProjectData p;
    projecttest::GiveColumns(p);
    QString error;
    ASSERT_TRUE(ReadRqFile(p, Path("Käsin.rq"), false, {}, &error)) << error.toStdString();
    EXPECT_EQ(p.form1.Text(0), "Pitkäsilta");
    // The file has two columns for a wider list: the rest stay empty and the last column gets the
    // row number.
    EXPECT_EQ(p.form1.List(0)->RowCells(0), QStringList({"A", "b1\r\nb2", "", "", "00001"}));
    EXPECT_EQ(p.form2.ComboItems(0), QStringList({"h"}));
    EXPECT_EQ(p.form4.Check(0), 0);
    // The file holds only one check value, so the second box keeps the ticked state of a new
    // project.
    EXPECT_EQ(p.form4.Check(1), 1);
    EXPECT_EQ(p.richText[1], "abcd");
    // Part 0 is the text, so the bitmap in part 2 is image 1.
    EXPECT_EQ(p.form1.Image(1), (platform::Picture{platform::PictureBitmap, bmp}));
}

TEST_F(ProjectFileFixture, PicturesOfTypeZeroKeepTheReceivingImages) {
    ProjectData saved;
    projecttest::GiveColumns(saved);
    saved.form1.SetText(0, "uusi");
    const QString path = Path("Ilman kuvia.rq");
    ASSERT_TRUE(WriteRqFile(saved, path, "6.0.0", false));

    ProjectData p;
    projecttest::GiveColumns(p);
    // The saved project has no pictures, so this icon can only remain if a type 0 entry is passed
    // over instead of clearing the image.
    const platform::Picture own{platform::PictureIcon, projecttest::SamplePicture(platform::PictureIcon)};
    p.form1.SetImage(4, own);
    ASSERT_TRUE(ReadRqFile(p, path, false));
    EXPECT_EQ(p.form1.Text(0), "uusi");
    EXPECT_EQ(p.form1.Image(4), own);
}

TEST_F(ProjectFileFixture, TextOnlyImportSkipsTheBinaryHeaderAndReadsNoPictures) {
    ProjectData saved;
    projecttest::FillSample(saved); // its last picture is 13 bytes long: a CR inside the header
    const QString path = Path("Teksti.rq");
    ASSERT_TRUE(WriteRqFile(saved, path, "6.0.0", false));
    const QByteArray file = testsupport::ReadBytes(path);
    // The length 13 stands at byte 33 as a CR, so skipping to the first line end would stop inside
    // the header. The literal needs its explicit size because it starts with zeros.
    ASSERT_EQ(file.mid(30, 5), QByteArray("\0\0\0\x0D\x01", 5));

    ProjectData p;
    projecttest::GiveColumns(p);
    QList<int> progress;
    QString error;
    ASSERT_TRUE(ReadRqFile(
        p, path, true, [&](int v, const QString&) { progress.append(v); }, &error))
        << error.toStdString();
    EXPECT_EQ(p.form1.Text(0), saved.form1.Text(0));
    EXPECT_EQ(p.form2.List(1)->RowCells(2), saved.form2.List(1)->RowCells(2));
    EXPECT_EQ(p.richText, saved.richText);
    for (int k = 0; k < Form1Image::Count; ++k)
        EXPECT_TRUE(p.form1.Image(k).IsEmpty()) << k;
    // Step 20 opens the full read in the first test; the text-only import must not report it.
    EXPECT_FALSE(progress.contains(20));
}

TEST_F(ProjectFileFixture, FailedReadsAndSavesChangeNothing) {
    ProjectData saved;
    projecttest::FillSample(saved);
    const QString path = Path("Vanha.rq");
    ASSERT_TRUE(WriteRqFile(saved, path, "6.0.0", false));
    const QByteArray old = testsupport::ReadBytes(path);

    // A picture whose bytes are no picture of its type.
    QByteArray badPicture = old;
    // Finds the first byte of the first picture: 37 header bytes, the text and its closing zero. A
    // text of 300 bytes has 1 and 44 in the low length bytes, which gives 37 + 300 + 1 = 338. The
    // casts keep bytes above 127 from turning negative.
    const qsizetype at = 37 + qsizetype(quint8(old[2])) * 256 + quint8(old[3]) + 1;
    badPicture[at] = 'X';
    testsupport::WriteBytes(Path("Kuva.rq"), badPicture);
    testsupport::WriteBytes(Path("Tyhja.rq"), QByteArray());
    // "Puuttuu.rq" is never written and stands for a missing file. "Kuva.rq" still has its good
    // text, which must not be taken over when only a picture fails.
    for (const QString& name : {QString("Kuva.rq"), QString("Tyhja.rq"), QString("Puuttuu.rq")}) {
        ProjectData p;
        p.form1.SetText(0, "ennen");
        QString error;
        EXPECT_FALSE(ReadRqFile(p, Path(name), false, {}, &error)) << name.toStdString();
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(p.form1.Text(0), "ennen");
        EXPECT_TRUE(p.form1.Image(0).IsEmpty());
    }

    // A save into a missing folder or onto a folder's name says why; the old file stays whole.
    ProjectData changed;
    changed.form1.SetText(0, "muutettu");
    QDir(dir.path()).mkdir("Kansio.rq");
    const struct {
        QString path;
        QString reason;
    } saves[] = {{Path("ei/ole/Silta.rq"), "Kansiota ei ole olemassa."},
                 {Path("Kansio.rq"), "Samanniminen kansio on jo olemassa."}};
    for (const auto& s : saves) {
        QString error;
        EXPECT_FALSE(WriteRqFile(changed, s.path, "6.0.0", false, {}, &error));
        EXPECT_EQ(error, s.reason);
    }
    EXPECT_EQ(testsupport::ReadBytes(path), old);
    // The filter leaves out the folder "Kansio.rq", so any leftover file of the failed saves would
    // show up in this list.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"Kuva.rq", "Tyhja.rq", "Vanha.rq"}));
}

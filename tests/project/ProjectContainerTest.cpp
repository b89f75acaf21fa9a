/*
 * Pins down the byte layout of the container that holds a project's data text and its pictures.
 * Seven header entries of five bytes, a four-byte length and a type, are followed by CR LF and
 * then by the seven parts, each closed by a byte 0. PackFiles and UnpackFiles are run against each
 * other and against hand-built bytes, and damaged copies must be refused without touching the
 * receiving parts.
 */
#include "project/ProjectContainer.h"

#include "ProjectSamples.h"

#include <gtest/gtest.h>

using namespace project;

namespace {

// Takes int so that values above 127 can be listed without narrowing errors; the cast keeps their
// low eight bits.
QByteArray Bytes(std::initializer_list<int> values) {
    QByteArray b;
    for (int v : values)
        b.append(char(v));
    return b;
}

} // namespace

TEST(ProjectContainer, HelpersOfTheFormat) {
    const struct {
        int type;
        const char* extension;
    } extensions[] = {{0, ".tmp"}, {1, ".bmp"}, {2, ".wmf"},  {3, ".ico"},
                      {4, ".emf"}, {5, ".tmp"}, {255, ".tmp"}};
    for (const auto& e : extensions)
        EXPECT_EQ(FileExtension(e.type), QString::fromLatin1(e.extension)) << e.type;

    // The lowest byte comes first here: 0x01020304 gives 4, 3, 2, 1. The container header holds
    // its lengths the other way round, highest byte first.
    const struct {
        qint32 value;
        quint8 b0, b1, b2, b3;
    } values[] = {{0, 0, 0, 0, 0},
                  {13, 13, 0, 0, 0},
                  {256, 0, 1, 0, 0},
                  {0x01020304, 4, 3, 2, 1},
                  {0x7FFFFFFF, 255, 255, 255, 127}};
    for (const auto& v : values) {
        quint8 b[4];
        BytesFromLong(v.value, b[0], b[1], b[2], b[3]);
        EXPECT_EQ(Bytes({b[0], b[1], b[2], b[3]}), Bytes({v.b0, v.b1, v.b2, v.b3})) << v.value;
        // Starts at -1, which is none of the tested values, so a result that was never written
        // cannot pass.
        qint32 back = -1;
        LongFromBytes(v.b0, v.b1, v.b2, v.b3, back);
        EXPECT_EQ(back, v.value);
    }
}

TEST(ProjectContainer, ProjectWithoutPicturesIsHeaderTextAndSevenZeros) {
    const QByteArray text = "4.0.17\r\nabc\r\n";
    FormData form1(ProjectWindowKind::Form1);
    QByteArray file;
    ASSERT_TRUE(projecttest::PackTextAndPictures(text, form1, file));
    // 44 is 35 header bytes, CR LF and the seven closing zeros. With this text of 13 bytes the
    // file has 57.
    ASSERT_EQ(file.size(), 44 + text.size());
    QByteArray expected = Bytes({0, 0, 0, int(text.size()), 0});
    // Six entries of five bytes for the absent pictures, all with length 0 and type 0.
    expected += QByteArray(30, '\0');
    expected += "\r\n" + text + QByteArray(7, '\0');
    EXPECT_EQ(file, expected);

    ContainerParts parts;
    ASSERT_TRUE(UnpackFiles(file, parts));
    EXPECT_EQ(parts[0].bytes, text);
    for (int p = 1; p < ContainerPartCount; ++p)
        EXPECT_EQ(parts[size_t(p)], ContainerPart{}) << p;
}

TEST(ProjectContainer, LengthThirteenInTheHeaderAndEveryTypeRoundTrip) {
    ContainerParts parts;
    parts[0].bytes = QByteArray(13, 'x'); // the length bytes 0, 0, 0, 13 put a CR into the header
    for (int p = 1; p < ContainerPartCount; ++p) {
        const int type = p <= 4 ? p : 0;
        parts[size_t(p)].type = type;
        if (type)
            parts[size_t(p)].bytes = projecttest::SamplePicture(type, 10 + p);
    }
    parts[6].type = 1;
    parts[6].bytes = projecttest::SamplePicture(1, 300); // a length above one byte: 0, 0, 1, 44
    QByteArray file;
    ASSERT_TRUE(PackFiles(parts, file));
    // Entry p starts at byte 5 * p, so offset 20 is parts[4] and offset 30 is parts[6]. Its length
    // 300 is stored as 0, 0, 1, 44, since 256 + 44 = 300.
    EXPECT_EQ(file.left(5), Bytes({0, 0, 0, 13, 0}));
    EXPECT_EQ(file.mid(5, 5), Bytes({0, 0, 0, 11, 1}));
    EXPECT_EQ(file.mid(20, 5), Bytes({0, 0, 0, 44, 4}));
    EXPECT_EQ(file.mid(30, 5), Bytes({0, 0, 1, 44, 1}));
    EXPECT_EQ(file.mid(35, 2), "\r\n");
    // Each part is followed by one byte 0.
    EXPECT_EQ(file.at(37 + 13), '\0');
    ContainerParts back;
    ASSERT_TRUE(UnpackFiles(file, back));
    EXPECT_EQ(back, parts);
    // Packing the unpacked parts once more shows that nothing in the file is lost on the way.
    QByteArray again;
    ASSERT_TRUE(PackFiles(back, again));
    EXPECT_EQ(again, file);
}

TEST(ProjectContainer, DamagedContainersFailAndLeaveThePartsAsTheyWere) {
    ContainerParts good;
    good[0].bytes = "data";
    good[1] = {1, projecttest::SamplePicture(1, 20)};
    QByteArray file;
    ASSERT_TRUE(PackFiles(good, file));
    // Each case edits its own copy, so the damages do not add up and file stays good for the next
    // one.
    const auto edited = [&](auto change) {
        QByteArray b = file;
        change(b);
        return b;
    };
    // Bytes 0 to 4 are the entry of the data text: 0x80 in byte 0 sets the sign bit of its length,
    // and 100 in byte 3 reaches past the end. Byte 5 starts the next entry, where 0x7F makes a
    // length near the 32-bit limit. Byte 37 + 4 is the zero that closes the four bytes "data". The
    // foreign text is repeated to be longer than the 37 header bytes, so it is not refused merely
    // for being short.
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"header only in part", file.left(36)},
        {"no CR LF after the header", edited([](QByteArray& b) { b[35] = 'x'; })},
        {"part 1 with a picture type", edited([](QByteArray& b) { b[4] = 1; })},
        {"negative length", edited([](QByteArray& b) { b[0] = char(0x80); })},
        {"length past the end", edited([](QByteArray& b) { b[3] = 100; })},
        {"huge length", edited([](QByteArray& b) { b[5] = 0x7F; })},
        {"truncated by its last byte", file.left(file.size() - 1)},
        {"no byte 0 after a part", edited([](QByteArray& b) { b[37 + 4] = 'z'; })},
        {"foreign text file", QByteArray("Sillan nimi;Kunta\r\nA;B\r\n").repeated(3)},
    };
    for (const auto& c : cases) {
        ContainerParts parts;
        // A marker that must survive the failed call.
        parts[0].bytes = "before";
        QString error;
        EXPECT_FALSE(UnpackFiles(c.bytes, parts, &error)) << c.what;
        EXPECT_FALSE(error.isEmpty()) << c.what;
        EXPECT_EQ(parts[0].bytes, "before") << c.what;
    }
}

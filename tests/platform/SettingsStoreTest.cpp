/*
 * Checks the INI settings store against real files from both sides: text typed by hand is read
 * through the store, and text saved through the store is read by Qt's own QSettings. The section
 * Office stands in the file as the group ORIVEK_Office, so the hand-written file and the QSettings
 * reader have to spell out that prefix. Each test works in a temporary folder of its own.
 */
#include "platform/SettingsStore.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(IniSettingsStore, HandEditedValuesWithCommasReadAsText) {
    // An INI file edited by hand holds texts unquoted; a comma in them must not lose the value.
    QTemporaryDir dir;
    const QString ini = dir.filePath("orivek.ini");
    QFile file(ini);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // QSettings takes an unquoted comma as a list separator, and a list of two converts to an
    // empty string. Row_0 must come back whole all the same; Row_1 loses its quotes and keeps its
    // comma.
    file.write("[ORIVEK_Office]\nRow_0=Siltatoimisto Oy, Oulu\nRow_1=\"Katu 1, 90100 Oulu\"\n");
    file.close();
    auto store = platform::IniSettingsStore::AtPath(ini);
    EXPECT_EQ(store->GetSetting("Office", "Row_0", "?"), "Siltatoimisto Oy, Oulu");
    EXPECT_EQ(store->GetSetting("Office", "Row_1", "?"), "Katu 1, 90100 Oulu");
}

TEST(IniSettingsStore, WrittenValuesReadBackUnchanged) {
    // The store writes the file itself; the INI reader must give back every text as it was.
    QTemporaryDir dir;
    const QString ini = dir.filePath("orivek.ini");
    // Texts that INI syntax could alter: empty, edged with spaces, quoted, or holding separators,
    // line ends and control characters. The literal is split before F because \x01F would be read
    // as one escape.
    const QStringList texts{"",
                            "Siltatoimisto Oy, Oulu",
                            " reunat ",
                            "\"lainaus\"",
                            "a\\b;c=d",
                            "@alku",
                            "rivi 1\r\nrivi 2",
                            "\t\x01"
                            "F",
                            "€ ja Öljy",
                            "x\0"
                            "1"};
    {
        auto store = platform::IniSettingsStore::AtPath(ini);
        for (int k = 0; k < texts.size(); ++k)
            store->SaveSetting("Office", "Row_" + QString::number(k), texts[k]);
        // QSettings takes the slash in the key as a group separator, so the reader's path below
        // has three parts.
        store->SaveSetting("Åäö sektio", "avain/ö", "arvo");
        ASSERT_TRUE(store->Flush());
    }
    const QSettings reader(ini, QSettings::IniFormat);
    for (int k = 0; k < texts.size(); ++k)
        EXPECT_EQ(reader.value("ORIVEK_Office/Row_" + QString::number(k)).toString(), texts[k]) << k;
    EXPECT_EQ(reader.value("ORIVEK_Åäö sektio/avain/ö").toString(), "arvo");
    auto again = platform::IniSettingsStore::AtPath(ini);
    EXPECT_EQ(again->GetSetting("Office", "Row_1", "?"), "Siltatoimisto Oy, Oulu");
}

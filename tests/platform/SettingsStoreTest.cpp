#include "platform/SettingsStore.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(IniSettingsStore, HandEditedValuesWithCommasReadAsText) {
    // An INI file edited by hand holds texts unquoted; a comma in them must not lose the value.
    QTemporaryDir dir;
    const QString ini = dir.filePath("orivek.ini");
    QFile file(ini);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[ORIVEK_Office]\nRow_0=Siltatoimisto Oy, Oulu\nRow_1=\"Katu 1, 90100 Oulu\"\n");
    file.close();
    auto store = platform::IniSettingsStore::AtPath(ini);
    EXPECT_EQ(store->GetSetting("Office", "Row_0", "?"), "Siltatoimisto Oy, Oulu");
    EXPECT_EQ(store->GetSetting("Office", "Row_1", "?"), "Katu 1, 90100 Oulu");
}

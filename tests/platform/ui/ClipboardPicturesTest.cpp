/*
 * Takes the Qt clipboard and the in-memory clipboard of the test support through the same steps by
 * their shared interface, so that both keep to one behaviour. Each write has to remove what the
 * step before it left, so the order of the steps is part of the test.
 */
#include "platform/ui/QtServices.h"
#include "support/ScriptedServices.h"

#include <gtest/gtest.h>

using namespace platform;

// Both clipboards keep metafile bytes by type, and any other content replaces them.
TEST(ClipboardPictures, MetafileBytesTravelByMimeType) {
    QtClipboard system;
    testsupport::MemoryClipboard memory;
    for (Clipboard* clipboard : {static_cast<Clipboard*>(&system), static_cast<Clipboard*>(&memory)}) {
        // Four bytes, a space and eight letters make 13; the length 14 takes in the literal's
        // closing zero byte, so binary data with a zero in it must survive.
        const QByteArray bytes("\xd7\xcd\xc6\x9a metafile", 14);
        clipboard->SetData(WmfMimeType, bytes);
        EXPECT_EQ(clipboard->Data(WmfMimeType), bytes);
        EXPECT_TRUE(clipboard->Data(EmfMimeType).isEmpty());
        EXPECT_TRUE(clipboard->Image().isNull());

        clipboard->SetText(QStringLiteral("teksti"));
        EXPECT_TRUE(clipboard->Data(WmfMimeType).isEmpty());

        clipboard->SetData(EmfMimeType, bytes);
        QImage image(2, 2, QImage::Format_RGB32);
        image.fill(Qt::red);
        clipboard->SetImage(image);
        EXPECT_TRUE(clipboard->Data(EmfMimeType).isEmpty());
        EXPECT_FALSE(clipboard->Image().isNull());
        clipboard->Clear();
    }
}

#pragma once
// What the print selection dialog and the preview window need of the program around them beyond the
// print run's own services: the stored selection and zoom, the help and the preview's window position. The
// main window fills it from its settings.

#include "platform/Services.h"
#include "printing/DocumentKind.h"

#include <functional>

class QWidget;

namespace printing {

struct PrintWindowEnv {
    // The ticked documents of the last selection, read on opening and stored on print or preview.
    DocSelectedFlags* docSelected = nullptr;
    // The preview's zoom, kept between previews.
    float* previewScale = nullptr;
    // The help at a topic.
    std::function<void(platform::HelpContext context)> help;
    // The preview's stored place: applied as it opens, stored as it closes.
    std::function<void(QWidget&)> restorePreviewPosition;
    std::function<void(const QWidget&)> storePreviewPosition;
};

} // namespace printing

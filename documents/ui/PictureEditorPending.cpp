#include "documents/ui/PictureEditor.h"

#include "app/AppContext.h"

// Stands in for the picture editor until it is built; remove this file with the editor's own.

namespace documents {

void ShowPictureEditor(app::AppContext& ctx, int, QWidget*) {
    ctx.Messages().Show(QStringLiteral("Kuvaeditori ei ole vielä käytettävissä."), platform::MsgButtons::Ok,
                        platform::MsgIcon::Information);
}

} // namespace documents

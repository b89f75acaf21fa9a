#pragma once
// The picture editor for the logo of the printouts and the card pictures.

class QWidget;

namespace app {
class AppContext;
}

namespace documents {

// Shows the picture editor modally for a picture kind (1 the logo of the printouts, 2 to 7 the card
// pictures) and returns when it closes. For the logo it may have changed the settings' LogoFile and
// Logo.
void ShowPictureEditor(app::AppContext& ctx, int pictureKind, QWidget* parent);

} // namespace documents

#pragma once
// One project window's stored controls by index, as the project file, the new-project set-up and the
// lock rules address them. Windows show this data; they hold none of their own.

#include "lists/ListView.h"
#include "platform/Picture.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>
#include <vector>

namespace app {

enum class ProjectWindowKind { Form1 = 1, Form2 = 2, Form3 = 3, Form4 = 4 };

struct ComboData {
    QString text;
    QStringList items;
};

// Control indices of the basic-information window, named for their captions.
namespace Form1Text {
enum : int {
    SillanNimi = 0,
    Tieosa,
    SuunnNro,
    Jm,
    KokPituus,
    Va,
    KannenPit,
    Vinous,
    Hl,
    YritysSuunnittelija,
    YritysUrakoitsija,
    Tilaaja,
    KohtisVa,
    Alikulkukorkeus,
    Count
};
}
namespace Form1Combo {
enum : int {
    SillanTyyppi = 0,
    SuunKuorma,
    Tiepiiri,
    YksikkohintojenIndeksi,
    Rahayksikko,
    LaatiSuunnittelija,
    TarkastiSuunnittelija,
    PvmTarkastiSuunnittelija,
    PvmLaatiSuunnittelija,
    Kunta,
    KustannusIndeksi,
    Yhteiskustannus,
    Alv,
    IndeksinPerusvuosi,
    PvmTarkastiUrakoitsija,
    PvmLaatiUrakoitsija,
    TarkastiUrakoitsija,
    LaatiUrakoitsija,
    Count
};
}
namespace Form1List {
enum : int { Osanumerointi = 0, MuutoksetSuunnittelija, MuutoksetUrakoitsija, Count };
}
namespace Form2List {
enum : int { Maaraluettelo = 0, Laatuvaatimukset, Count };
}

class FormData {
public:
    FormData(ProjectWindowKind kind, int textCount, int comboCount, int listCount, int checkCount,
             int imageCount = 0);
    FormData(const FormData&) = delete;
    FormData& operator=(const FormData&) = delete;

    ProjectWindowKind Kind() const { return kind; }

    // Out-of-range indices read as empty and are ignored on write.
    QString Text(int index) const { return index >= 0 && index < Text1.size() ? Text1[index] : QString(); }
    void SetText(int index, const QString& value) {
        if (index >= 0 && index < Text1.size())
            Text1[index] = value;
    }
    QString ComboText(int index) const {
        return index >= 0 && index < Combo1.size() ? Combo1[index].text : QString();
    }
    void SetComboText(int index, const QString& value) {
        if (index >= 0 && index < Combo1.size())
            Combo1[index].text = value;
    }
    lists::ListView* List(int index) const {
        return index >= 0 && index < int(ListView1.size()) ? ListView1[index].get() : nullptr;
    }
    int ListCount() const { return int(ListView1.size()); }

    QVector<QString> Text1;
    QVector<ComboData> Combo1;
    std::vector<std::unique_ptr<lists::ListView>> ListView1;
    QVector<int> Check1; // 0 unticked, 1 ticked
    QVector<platform::Picture> Image1;

private:
    ProjectWindowKind kind;
};

} // namespace app

#pragma once
// One project window's stored controls by index, as the project file, the new-project set-up and the
// lock rules address them. Windows show this data and hold none of their own; every write through the
// setters tells the observers which field changed, so a window shows what core code wrote.

#include "lists/ListView.h"
#include "platform/Picture.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>
#include <vector>

namespace project {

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
// The hidden picture holders: Image1(k) keeps the card picture of picture kind k + 2.
namespace Form1Image {
enum : int {
    OminaisSivukuva = 0,
    OminaisPoikkileikkaus,
    OminaisLogo,
    PanostilaSivukuva,
    PanostilaPoikkileikkaus,
    PanostilaMerkkikilpi,
    Count
};
}

// Detailed-information window.
namespace Form2Text {
enum : int { Stored = 0, Count }; // stored in the project file, with no other use
}
namespace Form2Combo {
enum : int { HeaderLineBlock = 0, Count }; // its items carry the header line block of the project file
}
namespace Form2List {
enum : int { Maaraluettelo = 0, Laatuvaatimukset, Count };
}
// The two "UpdateMode" boxes: edit only the number columns of the list with the same index.
namespace Form2Check {
enum : int { UpdateModeMaaraluettelo = 0, UpdateModeLaatuvaatimukset, Count };
}

// Property card. "Maatuki" are the abutments and end supports, "Valituki" the intermediate supports,
// "Pr" the superstructure; "Perustus" the foundation and "Pysty" the vertical structure.
namespace Form3Text {
enum : int {
    VapaaKorkeus = 0,
    RakKorkeusAukossa,
    RakKorkeusTuella,
    KokonaispintaAla,
    PintaAlaA,
    ArvioKokoSilta,
    ArvioPerAla,
    ArvioYhteiskustannus,
    ArvioPaallysrakenne,
    ArvioIndeksi,
    ArvioIndeksinVuosi,
    ToteumaKokoSilta,
    ToteumaPerAla,
    ToteumaYhteiskustannus,
    ToteumaPaallysrakenne,
    ToteumaIndeksi,
    ToteumaIndeksinVuosi,
    MaatukiBetonielemPerustus,
    MaatukiBetonielemPysty,
    ValitukiBetonielemPerustus,
    ValitukiBetonielemPysty,
    MaatukiBetoniaPerustus,
    MaatukiBetoniaPysty,
    ValitukiBetoniaPerustus,
    ValitukiBetoniaPysty,
    MaatukiBetoniterastaPerustus,
    MaatukiBetoniterastaPysty,
    ValitukiBetoniterastaPerustus,
    ValitukiBetoniterastaPysty,
    MaatukiLkPerustus,
    MaatukiLkPysty,
    ValitukiLkPerustus,
    ValitukiLkPysty,
    MaatukiMuottipintojaPerustus,
    MaatukiMuottipintojaPysty,
    ValitukiMuottipintojaPerustus,
    ValitukiMuottipintojaPysty,
    MaatukiPaalujaKpl,
    MaatukiPaalujaPituus,
    MaatukiPaalujaKoko,
    ValitukiPaalujaKpl,
    ValitukiPaalujaPituus,
    ValitukiPaalujaKoko,
    PrBetonielem,
    PrBetonielemPerA,
    PrSahatavaraa,
    PrSahatavaraaPerA,
    PrBetonia,
    PrBetoniaPerA,
    PrMaalauspintaAla,
    PrMaalauspintaAlaPerRakenneteras,
    PrBetoniterasta,
    PrBetoniterastaPerBetoni,
    PrMuottipintoja,
    PrMuottipintojaPerBetoni,
    PrJanneterasta,
    PrJanneterastaPerBetoni,
    PrRakenneterasta,
    PrRakenneterastaPerA,
    PrLiimapuuta,
    PrLiimapuutaPerA,
    Lisatiedot,
    Count
};
}
namespace Form3Combo {
enum : int {
    PerustamistapaMaatuet = 0,
    PerustamistapaValituet,
    ValitukiBetoniaPerustusLuokka,
    ValitukiBetonielemPerustusLuokka,
    ValitukiBetoniaPystyLuokka,
    ValitukiBetonielemPystyLuokka,
    MaatukiBetoniaPerustusLuokka,
    MaatukiBetonielemPerustusLuokka,
    Siltalaji,
    Toimenpide,
    PrBetonielemLuokka,
    TukienBetoniterasLuokka,
    MaatukiBetoniaPystyLuokka,
    MaatukiBetonielemPystyLuokka,
    PrBetoniaLuokka,
    PrSahatavaraLuokka,
    PrLiimapuuLuokka,
    PrBetoniterasLuokka,
    PrJanneterasLuokka,
    PrRakenneterasLuokka,
    Count
};
}
namespace Form3List {
enum : int { Unused = 0, Count }; // stored, with no other use
}

// Charge-chamber card.
namespace Form4Text {
enum : int {
    SillanNumero = 0,
    Kunta,
    TienNumeroJaNimi,
    TieTieosaEtaisyys,
    Rakenne,
    JansumVasum,
    MaxJanMaxVa,
    JanlkmValkm,
    Huom,
    Count
};
}
namespace Form4Combo {
enum : int { Tiemestaripiiri = 0, VasOik, PaivitysPvm, Vesistosilta, PanostilaPaivitys, Count };
}
namespace Form4List {
enum : int { Panostilat = 0, Count };
}
namespace Form4Check {
enum : int { KaytaSivukuvaa = 0, KaytaPoikkileikkauskuvaa, Count };
}

// The kinds of stored control a change names.
enum class FieldKind { Text, Combo, ComboItems, Check, Image };

class FormData : public QObject {
    Q_OBJECT
public:
    FormData(ProjectWindowKind kind, int textCount, int comboCount, int listCount, int checkCount,
             int imageCount = 0);
    // The control counts of a window kind.
    explicit FormData(ProjectWindowKind kind);
    FormData(const FormData&) = delete;
    FormData& operator=(const FormData&) = delete;

    ProjectWindowKind Kind() const { return kind; }

    // Out-of-range indices read as empty and are ignored on write. A write that changes nothing
    // signals nothing.
    int TextCount() const { return int(texts.size()); }
    QString Text(int index) const { return InRange(index, texts) ? texts[index] : QString(); }
    void SetText(int index, const QString& value);

    int ComboCount() const { return int(combos.size()); }
    QString ComboText(int index) const { return InRange(index, combos) ? combos[index].text : QString(); }
    void SetComboText(int index, const QString& value);
    QStringList ComboItems(int index) const {
        return InRange(index, combos) ? combos[index].items : QStringList();
    }
    void SetComboItems(int index, const QStringList& items);

    int CheckCount() const { return int(checks.size()); }
    // 0 unticked, 1 ticked.
    int Check(int index) const { return InRange(index, checks) ? checks[index] : 0; }
    void SetCheck(int index, int value);

    int ImageCount() const { return int(images.size()); }
    platform::Picture Image(int index) const {
        return InRange(index, images) ? images[index] : platform::Picture();
    }
    void SetImage(int index, const platform::Picture& picture);

    int ListCount() const { return int(listViews.size()); }
    lists::ListView* List(int index) const {
        return index >= 0 && index < int(listViews.size()) ? listViews[index].get() : nullptr;
    }

signals:
    void FieldChanged(project::FieldKind kind, int index);

private:
    template <typename V> static bool InRange(int index, const V& v) {
        return index >= 0 && index < v.size();
    }

    ProjectWindowKind kind;
    QVector<QString> texts;
    QVector<ComboData> combos;
    std::vector<std::unique_ptr<lists::ListView>> listViews;
    QVector<int> checks;
    QVector<platform::Picture> images;
};

} // namespace project

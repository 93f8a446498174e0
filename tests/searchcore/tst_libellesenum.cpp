/*
 * Checks that day and month enumeration criteria keep their stored French values but show English
 * names, both through libelle() and in the generated prose, only while the English translator is
 * installed. Field-defined lists and values outside the enumerations stay exactly as stored.
 * initTestCase loads the translation once, and critere() builds a field's own criterion from the
 * fixtures. The data-driven libelle and prose tests install the translator inside an Installe
 * scope, then check that the French output returns once it is removed. prose also checks that the
 * XML from QueryToXml is identical in both languages.
 */
#include "fixtures.h"

#include <searchcore/critereenum.h>
#include <searchcore/critereenumdow.h>
#include <searchcore/critereenummonth.h>
#include <searchcore/fielddescriptor.h>
#include <searchcore/querytolanguage.h>
#include <searchcore/querytoxml.h>

#include <QtCore/QBuffer>
#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QTranslator>
#include <QtCore/QXmlStreamReader>
#include <QtTest/QTest>

#include <memory>

// The days and months enumerations store French names, which stay as they
// are whatever the language; a user reads them through libelle(), in the
// prose too. Checked against the English translation as built.

namespace {

// Expected texts write a no-break space (U+00A0) as '~'.
QString nbsp(QString texte)
{
    // The copy taken by value is modified and returned; for example "«~Lundi~»" becomes "Lundi"
    // framed by guillemets with U+00A0 on each side.
    return texte.replace(QLatin1Char('~'), QChar(0x00A0));
}

// Installs a translator for as long as it lives.
class Installe
{
public:
    // Only a reference is kept, so the translator must outlive this object; the test's mAnglais
    // member does.
    explicit Installe(QTranslator &traducteur)
        : mTraducteur(traducteur)
    {
        QCoreApplication::installTranslator(&mTraducteur);
    }
    // Removing it on scope exit is what lets later checks in the same test see untranslated text
    // again.
    ~Installe() { QCoreApplication::removeTranslator(&mTraducteur); }
    // A copy would remove the same translator a second time.
    Installe(const Installe &) = delete;
    Installe &operator=(const Installe &) = delete;

private:
    QTranslator &mTraducteur;
};

// The <valeur> elements of @p xml, in order.
QStringList valeursEcrites(const QByteArray &xml)
{
    QStringList valeurs;
    QXmlStreamReader lecteur(xml);
    while (!lecteur.atEnd()) {
        if (lecteur.readNext() == QXmlStreamReader::StartElement
            && lecteur.name() == QLatin1String("valeur"))
            valeurs.append(lecteur.readElementText());
    }
    // On malformed XML the result is a single-element list holding the parser's message, so the
    // comparison fails and shows why.
    return lecteur.hasError() ? QStringList{lecteur.errorString()} : valeurs;
}

} // namespace

class TstLibellesEnum : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void libelle_data();
    void libelle();
    void prose_data();
    void prose();

private:
    std::unique_ptr<CritereEnum> critere(const QString &champ, const QStringList &valeurs,
                                         bool inverse = false) const;

    // Filled in initTestCase, which QTest runs before any test; critere() dereferences it.
    std::unique_ptr<GestionnaireChampsRecherches> mGestionnaire;
    // Loaded once and installed only inside Installe scopes.
    QTranslator mAnglais;
};

void TstLibellesEnum::initTestCase()
{
    mGestionnaire = Fixtures::gestionnaire();
    const QString dossier = QStringLiteral(TRANSLATIONS_BUILD_DIR);
    // On failure the message names the .qm file that was looked for.
    QVERIFY2(mAnglais.load(QStringLiteral("searchcore_en"), dossier),
             qPrintable(QDir(dossier).filePath(QStringLiteral("searchcore_en.qm"))));
}

std::unique_ptr<CritereEnum> TstLibellesEnum::critere(const QString &champ,
                                                      const QStringList &valeurs,
                                                      bool inverse) const
{
    // The field's own criterion, as an editor or a reader gets it.
    std::unique_ptr<CritereRecherche> nouveau(
        Fixtures::champ(*mGestionnaire, champ).critereRecherche());
    // If the field's criterion is not a CritereEnum, nouveau still owns it and deletes it on
    // return, and the caller's QVERIFY fails on the null result.
    std::unique_ptr<CritereEnum> enumere(dynamic_cast<CritereEnum *>(nouveau.get()));
    if (!enumere)
        return nullptr;
    // Both pointers now hold the same object, so ownership is dropped here to avoid a double
    // delete.
    nouveau.release();
    enumere->setActivatedValues(valeurs);
    enumere->setInversion(inverse);
    return enumere;
}

void TstLibellesEnum::libelle_data()
{
    QTest::addColumn<QString>("champ");
    QTest::addColumn<QString>("valeur");
    QTest::addColumn<QString>("anglais");

    const QStringList jours{"Monday", "Tuesday", "Wednesday", "Thursday",
                            "Friday", "Saturday", "Sunday"};
    // Guards the pairing by position: entry i of the French enumeration is expected to translate
    // to the English name at index i.
    QCOMPARE(CritereEnumDOW::jours().size(), jours.size());
    for (qsizetype i = 0; i < jours.size(); ++i) {
        const QString jour = CritereEnumDOW::jours().at(i);
        // Each row is named after the stored French value, with its English name as the expected
        // label.
        QTest::addRow("jour %s", qPrintable(jour)) << Fixtures::JourVisite << jour << jours.at(i);
    }
    const QStringList mois{"January", "February", "March",     "April",   "May",      "June",
                           "July",    "August",   "September", "October", "November", "December"};
    QCOMPARE(CritereEnumMonth::mois().size(), mois.size());
    for (qsizetype i = 0; i < mois.size(); ++i) {
        const QString unMois = CritereEnumMonth::mois().at(i);
        QTest::addRow("mois %s", qPrintable(unMois))
            << Fixtures::MoisInscription << unMois << mois.at(i);
    }

    // Not a value of the list: shown as stored, in either language.
    QTest::newRow("jour, casse différente") << Fixtures::JourVisite << "lundi" << "lundi";
    // An English name is not one of the stored values, so it passes through unchanged rather than
    // being mapped back.
    QTest::newRow("jour déjà anglais") << Fixtures::JourVisite << "Monday" << "Monday";
    QTest::newRow("jour vide") << Fixtures::JourVisite << "" << "";
    QTest::newRow("mois d'un autre jeu") << Fixtures::MoisInscription << "Lundi" << "Lundi";
    QTest::newRow("mois, blanc en plus") << Fixtures::MoisInscription << "Mai " << "Mai ";
    // A field-defined list is the host's data: never translated.
    QTest::newRow("liste du champ") << Fixtures::TypeAbonnement << "Mensuel" << "Mensuel";
    QTest::newRow("liste du champ, nom d'un jour")
        << Fixtures::TypeAbonnement << "Lundi" << "Lundi";
}

void TstLibellesEnum::libelle()
{
    QFETCH(QString, champ);
    QFETCH(QString, valeur);
    QFETCH(QString, anglais);

    // No values need to be activated, because libelle() is asked about any string directly.
    const std::unique_ptr<CritereEnum> enumere = critere(champ, {});
    QVERIFY(enumere);
    // Without a translation, the label is the stored value itself.
    QCOMPARE(enumere->libelle(valeur), valeur);
    {
        Installe installe(mAnglais);
        QCOMPARE(enumere->libelle(valeur), anglais);
        // A copy answers as the original.
        const std::unique_ptr<CritereEnum> copie(enumere->clone());
        // The clone is made while the translator is installed, so it must also look up the
        // translation at call time.
        QCOMPARE(copie->libelle(valeur), anglais);
    }
    // Looked up at each call: French again once the translation is gone.
    QCOMPARE(enumere->libelle(valeur), valeur);
}

void TstLibellesEnum::prose_data()
{
    QTest::addColumn<QString>("champ");
    QTest::addColumn<QStringList>("valeurs");
    QTest::addColumn<bool>("inverse");
    QTest::addColumn<QString>("francais");
    QTest::addColumn<QString>("anglais");

    // The fields' nouns are the host's data: French in both languages.
    QTest::newRow("un jour") << Fixtures::JourVisite << QStringList{"Lundi"} << false
                             << "Le jour de visite est «~Lundi~»"
                             << "The jour de visite is “Monday”";
    QTest::newRow("deux jours, inversé")
        << Fixtures::JourVisite << QStringList{"Samedi", "Dimanche"} << true
        << "Le jour de visite n'est ni «~Samedi~» ni «~Dimanche~»"
        << "The jour de visite is neither “Saturday” nor “Sunday”";
    QTest::newRow("un mois") << Fixtures::MoisInscription << QStringList{"Janvier"} << false
                             << "Le mois d'inscription est «~Janvier~»"
                             << "The mois d'inscription is “January”";
    // Here the duplicate "Août" appears once in the prose, and the empty value is written as the
    // word "vide" or "empty" after the named months.
    QTest::newRow("mois, vide et doublon")
        << Fixtures::MoisInscription << QStringList{"", "Août", "Décembre", "Août"} << false
        << "Le mois d'inscription est «~Août~», «~Décembre~» ou vide"
        << "The mois d'inscription is “August”, “December” or empty";
    // "mars" in lower case and "Brumaire" are not enumeration values, so only "Mars" is
    // translated; the inversion with three values repeats "ni" or "nor" before each one.
    QTest::newRow("mois inconnu parmi d'autres")
        << Fixtures::MoisInscription << QStringList{"Mars", "mars", "Brumaire"} << true
        << "Le mois d'inscription n'est ni «~Mars~», ni «~mars~», ni «~Brumaire~»"
        << "The mois d'inscription is neither “March”, nor “mars”, nor “Brumaire”";
    // The field's own labels stay in French even under the English translator; only the sentence
    // around them changes.
    QTest::newRow("liste du champ") << Fixtures::TypeAbonnement
                                    << QStringList{"Mensuel", "Annuel"} << false
                                    << "Le type d'abonnement est «~Mensuel~» ou «~Annuel~»"
                                    << "The type d'abonnement is “Mensuel” or “Annuel”";
}

void TstLibellesEnum::prose()
{
    QFETCH(QString, champ);
    QFETCH(QStringList, valeurs);
    QFETCH(bool, inverse);
    QFETCH(QString, francais);
    QFETCH(QString, anglais);

    const std::unique_ptr<CritereEnum> enumere = critere(champ, valeurs, inverse);
    QVERIFY(enumere);
    // Captures enumere by reference and serialises it afresh on each call, so the XML can be taken
    // both with and without the translator.
    const auto xml = [&enumere] {
        QBuffer tampon;
        tampon.open(QIODevice::WriteOnly);
        QueryToXml ecrivain(&tampon);
        enumere->accept(ecrivain);
        return tampon.data();
    };

    francais = nbsp(francais);
    anglais = nbsp(anglais);
    QCOMPARE(QueryToLanguage::text(enumere.get()), francais);
    const QByteArray francaisXml = xml();
    // The XML keeps the values as given, in order, including the empty one and the duplicate that
    // the prose merges.
    QCOMPARE(valeursEcrites(francaisXml), valeurs);
    {
        Installe installe(mAnglais);
        QCOMPARE(QueryToLanguage::text(enumere.get()), anglais);
        // The stored search does not change with the language.
        QCOMPARE(xml(), francaisXml);
    }
    QCOMPARE(QueryToLanguage::text(enumere.get()), francais);
    // Producing the prose and the XML leaves the activated list untouched, duplicates and empty
    // value included.
    QCOMPARE(enumere->activatedValues(), valeurs);
}

QTEST_MAIN(TstLibellesEnum)
#include "tst_libellesenum.moc"

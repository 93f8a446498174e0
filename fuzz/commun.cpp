/*
 * Shared helpers for the fuzz targets: they load the club's fields once from a file and copy them
 * into a fresh manager per input. They also read a search from the input's bytes and check that
 * the values read can be written back. Any broken rule goes to trouvaille(), which prints what was
 * found and aborts, so the run stops as a crash on that input. Qt's own messages are filtered by
 * messageQt once installerMessages() has run.
 */
#include "commun.h"

#include <searchcore/critereoperateur.h>
#include <searchcore/critererange.h>
#include <searchcore/querystreamreader.h>

#include <QtCore/QBuffer>
#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QFile>
#include <QtCore/QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace Fuzz {

namespace {

bool valeurValide(const QVariant &valeur)
{
    switch (valeur.typeId()) {
    case QMetaType::QDate:
        // A QDate is null exactly when it is invalid.
        return true;
    case QMetaType::QTime:
        // A null QTime counts as an empty value and passes; a non-null one must also be valid.
        return valeur.toTime().isNull() || valeur.toTime().isValid();
    case QMetaType::QDateTime: {
        // A local time that this clock skips is invalid for Qt but keeps its
        // date and time, which the writer writes back: the only invalid
        // moment a non-empty text may give.
        const QDateTime moment = valeur.toDateTime();
        return moment.isNull() || moment.isValid()
            || (moment.timeSpec() == Qt::LocalTime && moment.date().isValid()
                && moment.time().isValid());
    }
    default:
        return true;
    }
}

// For a date-time, it adds the clock kind as a number and the TZ variable, since whether a local
// time exists depends on both.
QString texteValeur(const QVariant &valeur)
{
    if (valeur.typeId() == QMetaType::QDateTime) {
        const QDateTime moment = valeur.toDateTime();
        return moment.date().toString(Qt::ISODate) + QLatin1Char('T')
            + moment.time().toString(Qt::ISODateWithMs) + QStringLiteral(", horloge ")
            + QString::number(int(moment.timeSpec())) + QStringLiteral(", TZ=")
            + qEnvironmentVariable("TZ");
    }
    return valeur.toString();
}

// Recurses into nested operator groups. Among the leaves only CritereRange criteria are checked,
// on both bounds, and other kinds are passed over.
void verifierValeursGroupe(const CritereOperateur &groupe)
{
    for (const CritereRecherche *critere : groupe.getCriteres()) {
        if (const auto *sousGroupe = dynamic_cast<const CritereOperateur *>(critere)) {
            verifierValeursGroupe(*sousGroupe);
        } else if (const auto *intervalle = dynamic_cast<const CritereRange *>(critere)) {
            for (const QVariant &valeur : {intervalle->valeurG(), intervalle->valeurD()}) {
                if (!valeurValide(valeur))
                    trouvaille("valeur lue, mais invalide : elle serait réécrite vide",
                               texteValeur(valeur));
            }
        }
    }
}

void messageQt(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // Read once, on the first message: any non-zero value lets every message through, otherwise
    // only critical and fatal ones reach stderr.
    static const bool tous = qEnvironmentVariableIntValue("VUDIDURODOZUR_FUZZ_MESSAGES") != 0;
    if (tous || type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

} // namespace

void trouvaille(const char *quoi, const QString &details)
{
    std::fprintf(stderr, "\n==== TROUVAILLE : %s\n", quoi);
    if (!details.isEmpty())
        std::fprintf(stderr, "%s\n", details.toUtf8().constData());
    std::fprintf(stderr, "====\n");
    std::fflush(stderr);
    // Flushes first so the report survives the abort, which never returns.
    std::abort();
}

void installerMessages()
{
    qInstallMessageHandler(messageQt);
}

QByteArray octets(const std::uint8_t *data, std::size_t size)
{
    // fromRawData does not copy, so the array is usable only while data lives, as during one fuzz
    // call.
    return QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
}

const GestionnaireChampsRecherches &champsClub()
{
    // Built on the first call and never deleted, so every later call returns the same manager
    // until the process ends.
    static const GestionnaireChampsRecherches *const modele = [] {
        auto *gestionnaire = new GestionnaireChampsRecherches;
        QFile fichier(QStringLiteral(VUDIDURODOZUR_CHAMPS_CLUB));
        // An empty field list also counts as a failure. The reason given is the manager's error
        // when the file opened, and the file's otherwise.
        if (!fichier.open(QIODevice::ReadOnly) || !gestionnaire->loadFields(&fichier)
            || gestionnaire->getLesDescripteursChamps().isEmpty())
            trouvaille("les champs du club ne se chargent pas",
                       fichier.fileName() + QStringLiteral(" : ")
                           + (fichier.isOpen() ? gestionnaire->errorString()
                                               : fichier.errorString()));
        return gestionnaire;
    }();
    return *modele;
}

std::unique_ptr<GestionnaireChampsRecherches> nouveauGestionnaire()
{
    const GestionnaireChampsRecherches &modele = champsClub();
    auto gestionnaire = std::make_unique<GestionnaireChampsRecherches>();
    // Each descriptor is copied into a manager of its own, so what one input does to its manager
    // leaves the shared model as loaded.
    for (const FieldDescriptor *champ : modele.getLesDescripteursChamps()) {
        if (!gestionnaire->ajouterChamp(*champ))
            trouvaille("un champ du club ne se copie pas", champ->fieldName());
    }
    gestionnaire->setSujet(modele.sujet(), modele.genreSujet());
    return gestionnaire;
}

std::unique_ptr<QuerySearch> lireRecherche(const QByteArray &donnees,
                                           GestionnaireChampsRecherches &gestionnaire,
                                           QString &raison)
{
    // QBuffer needs a non-const QByteArray, hence the local copy of the input.
    QByteArray copie = donnees;
    QBuffer tampon(&copie);
    if (!tampon.open(QIODevice::ReadOnly))
        trouvaille("un QBuffer ne s'ouvre pas en lecture");
    QueryStreamReader lecteur(&tampon);
    std::unique_ptr<QuerySearch> recherche(lecteur.readQuery(gestionnaire));
    raison = lecteur.errorString();
    // Shown with VUDIDURODOZUR_FUZZ_MESSAGES=1, to see why a seed is refused.
    if (!recherche)
        qInfo("%s", qUtf8Printable(raison));
    // Reader and result must agree: exactly one of a search and a reason, never both or neither.
    if (!recherche && raison.isEmpty())
        trouvaille("recherche refusée sans raison");
    if (recherche && !raison.isEmpty())
        trouvaille("recherche lue, mais avec une raison de refus", raison);
    return recherche;
}

void verifierValeurs(const QuerySearch &recherche)
{
    // A search without criteria has no root, and then nothing is checked.
    if (const CritereOperateur *racine = recherche.critere())
        verifierValeursGroupe(*racine);
}

} // namespace Fuzz

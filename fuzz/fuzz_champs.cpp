// Fuzzes the fields-file reader, GestionnaireChampsRecherches::loadFields(),
// and checks what a successful load promises (docs/fichier-champs.md).

#include "commun.h"

#include <searchcore/critererecherche.h>
#include <searchcore/fielddescriptor.h>
#include <searchcore/gestionnairechampsrecherches.h>
#include <searchcore/querytolanguage.h>

#include <QtCore/QBuffer>
#include <QtCore/QSet>
#include <QtCore/QUuid>

#include <memory>

namespace {

using Fuzz::trouvaille;

// Loads the fields file from a buffer over a copy of the input, because QBuffer takes a non-const
// QByteArray pointer; the result is loadFields()'s own verdict.
bool charger(GestionnaireChampsRecherches &gestionnaire, const QByteArray &donnees)
{
    QByteArray copie = donnees;
    QBuffer tampon(&copie);
    // Opening a read-only buffer over memory does not depend on the input, so a failure here stops
    // the run as a finding rather than passing as a refusal.
    if (!tampon.open(QIODevice::ReadOnly))
        trouvaille("un QBuffer ne s'ouvre pas en lecture");
    return gestionnaire.loadFields(&tampon);
}

// A trimmed text (nom, presentation, filtrage) is never blank nor padded.
bool texteNet(const QString &texte)
{
    // Both tests are needed: an empty text trims to itself and is caught only by the first; "  "
    // or " a" trim to "" or "a" and fail the second.
    return !texte.isEmpty() && texte.trimmed() == texte;
}

// Checks every loaded descriptor once against the promises of a successful load; uuids gathers
// identifiers as it goes, so a repeat is caught at its second occurrence.
void verifierChamps(const GestionnaireChampsRecherches &gestionnaire)
{
    const MapFieldDescriptor &champs = gestionnaire.getLesDescripteursChamps();
    QSet<QUuid> uuids;
    for (auto it = champs.cbegin(); it != champs.cend(); ++it) {
        const FieldDescriptor *champ = it.value();
        // The null test comes first because every later check dereferences champ.
        if (!champ)
            trouvaille("descripteur nul", it.key());
        // The map key must be the descriptor's own field name.
        if (it.key() != champ->fieldName())
            trouvaille("champ rangé sous un autre nom que le sien",
                       it.key() + QStringLiteral(" / ") + champ->fieldName());
        if (champ->getUuid().isNull() || uuids.contains(champ->getUuid()))
            trouvaille("identifiant nul ou répété", champ->identifiant());
        uuids.insert(champ->getUuid());
        // Lookups by uuid and by identifier must both lead back to this very descriptor, not to an
        // equal one elsewhere.
        if (gestionnaire.fieldDescriptor(champ->getUuid()) != champ
            || gestionnaire.fieldDescriptor(champ->identifiant()) != champ)
            trouvaille("champ introuvable par son identifiant", champ->identifiant());
        // Loaded fields belong to this manager and are never placeholders.
        if (champ->gestionnaire() != &gestionnaire || champ->estSubstitut())
            trouvaille("champ chargé qui n'appartient pas au gestionnaire", champ->fieldName());
        if (!texteNet(champ->fieldName()) || !texteNet(champ->presentation())
            || !texteNet(champ->typeFiltrage()))
            trouvaille("nom, présentation ou filtrage vide ou entouré de blancs",
                       champ->fieldName() + QLatin1Char('|') + champ->presentation()
                           + QLatin1Char('|') + champ->typeFiltrage());
        const QStringList valeurs = champ->valeursEnum();
        // Building a set and comparing sizes finds repeats: ["a","b","a"] gives a set of 2 against
        // a list of 3.
        if (valeurs.contains(QString()) || QSet<QString>(valeurs.cbegin(), valeurs.cend()).size()
                != valeurs.size())
            trouvaille("valeur d'énumération vide ou répétée", valeurs.join(QLatin1Char('|')));
        // The prose of a new criterion on each field: genders, elision and
        // presentations come straight from the file.
        const std::unique_ptr<CritereRecherche> critere(champ->critereRecherche());
        // Only a criterion that critereRecherche() actually builds is checked; it must point back
        // to this field and read as text.
        if (critere) {
            if (&critere->fieldDescriptor() != champ)
                trouvaille("critère fait sur un autre champ", champ->fieldName());
            if (QueryToLanguage::text(critere.get()).isEmpty())
                trouvaille("critère sans texte", champ->fieldName());
        }
    }
    // A cross-check of the loop above, where each entry added one identifier.
    if (champs.size() != uuids.size())
        trouvaille("autant d'identifiants que de champs attendus");
}

} // namespace

// Runs once before any input, so that Qt's messages are silenced for the whole run.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Fuzz::installerMessages();
    return 0;
}

// The manager is built afresh for each input, so no earlier input can change the outcome.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray donnees = Fuzz::octets(data, size);
    GestionnaireChampsRecherches gestionnaire;
    // A refusal must carry a reason and leave no fields behind.
    if (!charger(gestionnaire, donnees)) {
        // Shown with VUDIDURODOZUR_FUZZ_MESSAGES=1, to see why a seed is refused.
        qInfo("%s", qUtf8Printable(gestionnaire.errorString()));
        if (gestionnaire.errorString().isEmpty())
            trouvaille("fichier des champs refusé sans raison");
        if (!gestionnaire.getLesDescripteursChamps().isEmpty())
            trouvaille("des champs restent après un refus");
        return 0;
    }
    // Success and a refusal reason must not come together.
    if (!gestionnaire.errorString().isEmpty())
        trouvaille("fichier des champs chargé, mais avec une raison de refus",
                   gestionnaire.errorString());
    verifierChamps(gestionnaire);

    // Loading the same bytes again replaces the fields with equal ones: the
    // reader keeps no state from one load to the next.
    QList<FieldDescriptor> premiers;
    // Value copies keep what the first load made, whatever the second load does to the stored
    // descriptors.
    for (const FieldDescriptor *champ : gestionnaire.getLesDescripteursChamps())
        premiers.append(*champ);
    const QString sujet = gestionnaire.sujet();
    if (!charger(gestionnaire, donnees))
        trouvaille("le même fichier des champs est refusé la seconde fois",
                   gestionnaire.errorString());
    // The second load's descriptors are compared by position with the copies from the first, along
    // with the count and the subject.
    const QList<FieldDescriptor *> seconds = gestionnaire.getLesDescripteursChamps().values();
    if (seconds.size() != premiers.size() || gestionnaire.sujet() != sujet)
        trouvaille("le même fichier des champs donne d'autres champs la seconde fois");
    for (qsizetype i = 0; i < premiers.size(); ++i) {
        if (*seconds.at(i) != premiers.at(i))
            trouvaille("le même fichier des champs donne un autre champ la seconde fois",
                       premiers.at(i).fieldName());
    }
    // The fields of the second load must pass the same checks as those of the first.
    verifierChamps(gestionnaire);
    return 0;
}

// Fuzzes the search reader, QueryStreamReader::readQuery(), against the
// club's sample fields; a search it accepts must also read as prose and keep
// the promises of docs/format-recherche.md about fields and placeholders.

#include "commun.h"

#include <searchcore/critereoperateur.h>
#include <searchcore/critererecherche.h>
#include <searchcore/fielddescriptor.h>
#include <searchcore/querystreamreader.h>
#include <searchcore/querytolanguage.h>

#include <QtCore/QList>

namespace {

using Fuzz::trouvaille;

// A criterion's field is the manager's own, or one of its placeholders:
// never a descriptor that dies with something else.
void verifierChamp(const GestionnaireChampsRecherches &gestionnaire, const FieldDescriptor &champ)
{
    const FieldDescriptor *propre = gestionnaire.fieldDescriptor(champ.getUuid());
    if (propre == &champ)
        return;
    if (propre || !champ.estSubstitut()
        || !gestionnaire.substituts().contains(&champ))
        trouvaille("critère sur un champ qui n'est ni du gestionnaire ni un substitut",
                   champ.identifiant());
}

void verifierArbre(const GestionnaireChampsRecherches &gestionnaire,
                   const CritereOperateur &groupe, int profondeur)
{
    if (profondeur > QueryStreamReader::ProfondeurMax)
        trouvaille("groupes lus au-delà de la profondeur permise");
    for (const CritereRecherche *critere : groupe.getCriteres()) {
        if (!critere)
            trouvaille("critère nul dans un groupe");
        if (critere->groupeParent() != &groupe)
            trouvaille("critère qui ne connaît pas son groupe");
        // Each item of the tree has the text the editor's tree shows.
        if (QueryToLanguage::text(critere).isEmpty())
            trouvaille("élément de l'arbre sans texte");
        if (const auto *sousGroupe = dynamic_cast<const CritereOperateur *>(critere)) {
            verifierArbre(gestionnaire, *sousGroupe, profondeur + 1);
        } else {
            if (!critere->hasFieldDescriptor())
                trouvaille("critère lu sans champ");
            verifierChamp(gestionnaire, critere->fieldDescriptor());
            QueryToLanguage seul;
            critere->accept(seul);
            if (seul.toStr().isEmpty())
                trouvaille("critère sans phrase");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Fuzz::installerMessages();
    Fuzz::champsClub();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::unique_ptr<GestionnaireChampsRecherches> gestionnaire = Fuzz::nouveauGestionnaire();
    QString raison;
    const std::unique_ptr<QuerySearch> recherche
        = Fuzz::lireRecherche(Fuzz::octets(data, size), *gestionnaire, raison);
    if (!recherche) {
        // Placeholders are made only once the whole file is accepted.
        if (!gestionnaire->substituts().isEmpty())
            trouvaille("un fichier refusé a laissé des substituts", raison);
        return 0;
    }
    if (recherche->gestionnaire() != gestionnaire.get())
        trouvaille("recherche lue sur un autre gestionnaire");
    // Unknown fields are dropped from the lists: what stays is the manager's.
    for (const ActivableField &entree : recherche->requestedFields()) {
        if (!entree.fieldDescriptor()
            || gestionnaire->fieldDescriptor(entree.fieldDescriptor()->getUuid())
                != entree.fieldDescriptor())
            trouvaille("champ affiché qui n'est pas du gestionnaire");
    }
    for (const OrderedField &entree : recherche->orderedFields()) {
        if (!entree.fieldDescriptor()
            || gestionnaire->fieldDescriptor(entree.fieldDescriptor()->getUuid())
                != entree.fieldDescriptor())
            trouvaille("champ de tri qui n'est pas du gestionnaire");
    }
    if (const CritereOperateur *racine = recherche->critere()) {
        if (racine->groupeParent())
            trouvaille("groupe racine rangé dans un groupe");
        verifierArbre(*gestionnaire, *racine, 1);
    }

    Fuzz::verifierValeurs(*recherche);

    QueryToLanguage langue;
    recherche->accept(langue);
    if (langue.toStr().isEmpty())
        trouvaille("recherche sans prose");
    return 0;
}

#include "fichierchamps_p.h"

namespace FichierChamps {

bool lire(QIODevice *, const GestionnaireChampsRecherches *, Contenu &, QString &erreur)
{
    erreur = QStringLiteral("TODO");
    return false;
}

} // namespace FichierChamps

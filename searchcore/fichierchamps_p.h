#ifndef SEARCHCORE_FICHIERCHAMPS_P_H
#define SEARCHCORE_FICHIERCHAMPS_P_H

// Internal to the search core: the reader of the fields file.

#include "fielddescriptor.h"

#include <QtCore/QList>
#include <QtCore/QString>

class GestionnaireChampsRecherches;
class QIODevice;

namespace FichierChamps {

struct Contenu
{
    /// Built with the manager as owner, in file order; the caller takes them.
    QList<FieldDescriptor *> champs;
    /// Root attributes; empty sujet when the file names none.
    QString sujet;
    FieldDescriptor::Genre genreSujet = FieldDescriptor::Feminin;
};

/**
 * Reads a whole fields file (docs/fichier-champs.md) from @p device.
 * On success fills @p contenu and answers true. On failure answers false,
 * leaves @p contenu empty (nothing to delete) and puts a French reason into
 * @p erreur.
 */
bool lire(QIODevice *device, const GestionnaireChampsRecherches *gestionnaire, Contenu &contenu,
          QString &erreur);

} // namespace FichierChamps

#endif

#ifndef SEARCHCORE_FICHIERCHAMPS_P_H
#define SEARCHCORE_FICHIERCHAMPS_P_H

// Internal to the search core: the reader of the fields file.

#include <searchcore/fielddescriptor.h>

#include <QtCore/QList>
#include <QtCore/QString>

class GestionnaireChampsRecherches;
class QIODevice;

namespace FichierChamps {

// Bounds against absurd or hostile files (docs/fichier-champs.md). A real
// fields file holds a few dozen fields and weighs a few tens of KiB.
/// Bytes read from the device; a larger file is refused. The file is read
/// whole, then parsed: this is what bounds the reader's memory.
constexpr qint64 TailleMaxFichier = 32 * 1024 * 1024;
/// Characters (UTF-16 code units) of one text or attribute value.
constexpr qsizetype TailleMaxTexte = 1024 * 1024;
/// Fields in one file.
constexpr int NombreMaxChamps = 10000;
/// <table> and <valeur> entries, all fields together.
constexpr int NombreMaxEntrees = 100000;
/// Elements, comments and processing instructions in one file: far more
/// than the fields and entries above can need.
constexpr int NombreMaxNoeuds = 1 << 20;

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

/*
 * Stores each search as one XML file in a directory, and the file's path serves as its identifier.
 * Saves go through QSaveFile, so a half-written file never replaces a stored one. A search with no
 * identifier first gets a path from a modal save dialog. Listing and query both parse files
 * against the field manager.
 */
#include <vudidurodozur/strategieenregistrementfichier.h>

#include <searchcore/gestionnairechampsrecherches.h>
#include <searchcore/querysearch.h>
#include <searchcore/querystreamreader.h>
#include <searchcore/querytoxml.h>

#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>

StrategieEnregistrementFichier::StrategieEnregistrementFichier(const QString &repertoire,
                                                               GestionnaireChampsRecherches &gestionnaire)
    : IStrategieEnregistrement(gestionnaire)
    , mRepertoire(repertoire)
{
}

StrategieEnregistrementFichier::StrategieEnregistrementFichier(const StrategieEnregistrementFichier &other) =
    default;

StrategieEnregistrementFichier::~StrategieEnregistrementFichier() = default;

QString StrategieEnregistrementFichier::repertoire() const
{
    return mRepertoire;
}

bool StrategieEnregistrementFichier::ecrire(const QuerySearch &recherche, const QString &fichier,
                                            QString *erreur)
{
    // QSaveFile writes to a temporary file and puts it over the target only at commit(), so each
    // early return leaves the old file as it was.
    QSaveFile sortie(fichier);
    if (!sortie.open(QIODevice::WriteOnly)) {
        if (erreur)
            *erreur = sortie.errorString();
        return false;
    }
    QueryToXml ecrivain(&sortie);
    ecrivain.setAutoFormatting(true);
    ecrivain.setAutoFormattingIndent(1);
    recherche.accept(ecrivain);
    if (ecrivain.hasError()) {
        // Nothing replaces the earlier file: the temporary one is dropped.
        sortie.cancelWriting();
        if (erreur)
            *erreur = ecrivain.errorString();
        return false;
    }
    if (!sortie.commit()) {
        if (erreur)
            *erreur = sortie.errorString();
        return false;
    }
    return true;
}

bool StrategieEnregistrementFichier::enregistrerQuery(const QuerySearch &recherche)
{
    // A known identifier is a file path, and the save overwrites that file without asking.
    if (!recherche.getId().isEmpty())
        return ecrire(recherche, recherche.getId());

    // The strategy's own directory, where the listing will find the file;
    // the temporary directory's files may be deleted by the system. The
    // extension is added by the dialog itself, so that it asks before
    // replacing a search stored under the name typed.
    QFileDialog dialogue(QApplication::activeWindow(), tr("Sélection du fichier"), mRepertoire,
                         QStringLiteral("*.qse"));
    dialogue.setAcceptMode(QFileDialog::AcceptSave);
    dialogue.setFileMode(QFileDialog::AnyFile);
    dialogue.setDefaultSuffix(QStringLiteral("qse"));
    // When the dialog is cancelled, this returns false and the identifier stays empty.
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty())
        return false;
    QString fichier = dialogue.selectedFiles().constFirst();
    if (fichier.isEmpty())
        return false;
    // The suffix is added when the returned name has none: "essai" becomes "essai.qse", while
    // "essai.txt" is kept as it is.
    if (QFileInfo(fichier).suffix().isEmpty())
        fichier += QStringLiteral(".qse");
    // The file holds its identifier; only a stored search keeps it.
    recherche.setId(fichier);
    if (!ecrire(recherche, fichier)) {
        // Clearing the identifier on failure keeps an empty identifier meaning "not stored", so
        // the next save asks for a file again.
        recherche.setId(QString());
        return false;
    }
    return true;
}

QuerySearch *StrategieEnregistrementFichier::lire(const QString &fichier)
{
    QFile entree(fichier);
    if (!entree.open(QIODevice::ReadOnly))
        return nullptr;
    QueryStreamReader lecteur(&entree);
    // A null result means the file holds no readable search.
    return lecteur.readQuery(gestionnaire());
}

QHash<QString, QString> StrategieEnregistrementFichier::listerRecherches()
{
    const QDir dossier(mRepertoire);
    const QStringList noms =
        dossier.entryList({QStringLiteral("*.qse")}, QDir::Files, QDir::NoSort);
    qDebug() << noms << mRepertoire;

    QHash<QString, QString> recherches;
    for (const QString &nom : noms) {
        const QString chemin = dossier.absoluteFilePath(nom);
        if (QuerySearch *recherche = lire(chemin)) {
            // Files that share a name overwrite each other's entry, and with NoSort the one kept
            // depends on the directory's order.
            recherches.insert(recherche->getNom(), chemin);
            // Only the name is needed, so the parsed search goes straight back to the field
            // manager.
            gestionnaire().release(recherche);
        }
    }
    return recherches;
}

bool StrategieEnregistrementFichier::supprimerRecherche(const QString &id)
{
    // The identifier is the path, so deleting means removing that file; the result is false when
    // the file cannot be removed.
    return QFile::remove(id);
}

QuerySearch *StrategieEnregistrementFichier::query(const QString &id)
{
    QuerySearch *recherche = lire(id);
    // The current path overrides whatever identifier the file holds, so a moved or copied file
    // saves to where it now is.
    if (recherche)
        recherche->setId(id);
    return recherche;
}

/*
 * Builds the French message for a failed open from the file name and a description of the open
 * mode. describeMode() first picks the access words from the read and write flags, then adds in
 * parentheses a word for each modifier flag that is set. The constructor runs it once and stores
 * the result in the base through setMessage().
 */
#include <tbqexceptions/openfileexception.h>

#include <QtCore/QStringList>

namespace TBQ {
namespace Exceptions {

OpenFileException::OpenFileException(const QString &fileName, QIODevice::OpenMode mode)
    : mFileName(fileName)
    , mMode(mode)
{
    // The message is set after the base is built, through setMessage(), because it needs tr() and
    // the mode words; the no-break spaces keep the French guillemets beside the name.
    setMessage(tr("Impossible d'ouvrir le fichier «\u00A0%1\u00A0» %2.").arg(fileName, describeMode(mode)));
}

OpenFileException::~OpenFileException() noexcept = default;

QString OpenFileException::fileName() const
{
    return mFileName;
}

QIODevice::OpenMode OpenFileException::openMode() const
{
    return mMode;
}

QString OpenFileException::describeMode(QIODevice::OpenMode mode)
{
    QString access;
    const bool reads = mode.testFlag(QIODevice::ReadOnly);
    // Append counts as writing even without WriteOnly, so Append alone gives "en écriture seule
    // (ajout en fin de fichier)".
    const bool writes = mode.testFlag(QIODevice::WriteOnly) || mode.testFlag(QIODevice::Append);
    if (reads && writes)
        access = tr("en lecture et écriture");
    else if (reads)
        access = tr("en lecture seule");
    else if (writes)
        access = tr("en écriture seule");
    else
        access = tr("sans mode d'accès");

    // The modifiers matter when the failure comes from them (NewOnly,
    // ExistingOnly) and are cheap to name, so the message names them all.
    QStringList details;
    if (mode.testFlag(QIODevice::Append))
        details << tr("ajout en fin de fichier");
    if (mode.testFlag(QIODevice::Truncate))
        details << tr("contenu remplacé");
    if (mode.testFlag(QIODevice::Text))
        details << tr("mode texte");
    if (mode.testFlag(QIODevice::Unbuffered))
        details << tr("sans tampon");
    if (mode.testFlag(QIODevice::NewOnly))
        details << tr("création obligatoire");
    if (mode.testFlag(QIODevice::ExistingOnly))
        details << tr("fichier existant obligatoire");
    if (details.isEmpty())
        return access;
    // For ReadWrite with Text this gives "en lecture et écriture (mode texte)"; a mode with no
    // modifier set returns the access words alone.
    return tr("%1 (%2)").arg(access, details.join(QStringLiteral(", ")));
}

} // namespace Exceptions
} // namespace TBQ

#ifndef SEARCHCORE_QUERYSTREAMREADER_H
#define SEARCHCORE_QUERYSTREAMREADER_H

#include <searchcore/searchcore_export.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QString>

#include <memory>

class GestionnaireChampsRecherches;
class QIODevice;
class QuerySearch;

/**
 * Reads one search from a ".qse" XML document (docs/format-recherche.md).
 *
 * The reader does not own the device, which must be open for reading.
 * Anything that is not a whole, valid search of a known version gives null,
 * never a partial search; errorString() then says why. The reader bounds
 * what it accepts (nesting depth, text sizes, number of elements, bytes read)
 * so that no input can exhaust memory: whatever the input, the reader's peak
 * memory stays under about 250 MB (figures in docs/format-recherche.md).
 * QueryToXml refuses to write a search that would break these limits.
 */
class SEARCHCORE_EXPORT QueryStreamReader
{
    Q_DECLARE_TR_FUNCTIONS(QueryStreamReader)

public:
    explicit QueryStreamReader(QIODevice *device);
    ~QueryStreamReader();

    /**
     * A new search read against @p gestionnaire's fields, or null. The caller
     * owns it (GestionnaireChampsRecherches::release() gives it back).
     * Fields the manager does not know are dropped from the field lists;
     * criteria on them are kept on placeholder descriptors.
     */
    QuerySearch *readQuery(GestionnaireChampsRecherches &gestionnaire);

    /// Why the last readQuery() answered null; empty after a success.
    QString errorString() const;

    /// Limits of what the reader accepts.
    static constexpr int ProfondeurMax = 64; ///< nesting of criteria groups, the root being 1
    /// characters (UTF-16 code units) of one text or attribute value; also
    /// of a comment, a processing instruction or the blanks between elements
    static constexpr int TailleTexteMax = 1 << 20;
    /// elements, comments and processing instructions in one document
    static constexpr int ElementsMax = 1 << 20;
    /// bytes read from the device: what bounds the reader's memory
    static constexpr qint64 OctetsMax = qint64(32) << 20;

private:
    QueryStreamReader(const QueryStreamReader &) = delete;
    QueryStreamReader &operator=(const QueryStreamReader &) = delete;

    QIODevice *mDevice;
    QString mErreur;
};

#endif

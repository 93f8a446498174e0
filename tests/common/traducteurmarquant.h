#ifndef VUDIDURODOZUR_TESTS_TRADUCTEURMARQUANT_H
#define VUDIDURODOZUR_TESTS_TRADUCTEURMARQUANT_H

#include <QtCore/QByteArrayList>
#include <QtCore/QTranslator>

/**
 * A translator that marks every source text of its contexts, as marquer()
 * does, and has nothing for the other contexts: installed, it shows which
 * texts a widget translates again on a language change, and in which
 * context it looks them up.
 */
class TraducteurMarquant : public QTranslator
{
public:
    explicit TraducteurMarquant(const char *contexte);
    explicit TraducteurMarquant(const QByteArrayList &contextes);

    bool isEmpty() const override { return false; }
    QString translate(const char *contexte, const char *source, const char *desambiguisation,
                      int n) const override;

    /// @p texte as this translator gives it: between "⟪" and "⟫".
    static QString marquer(const QString &texte);

private:
    QByteArrayList mContextes;
};

#endif

#ifndef VUDIDURODOZUR_DEMO_MODELERESULTATS_H
#define VUDIDURODOZUR_DEMO_MODELERESULTATS_H

#include <QtCore/QList>
#include <QtSql/QSqlQueryModel>

class QuerySearch;

/**
 * The rows of a search, as QSqlQueryModel fetches them, shown the way the
 * club reads them: dates and times of day in the user's format whatever the
 * engine answers (a QDate or SQLite's 'YYYY-MM-DD'), booleans as "Oui" and
 * "Non", days and months by their names, amounts with their cents, numbers
 * on the right. A missing value shows empty.
 *
 * The kind of each column comes from the displayed fields of the search
 * given to setColonnes(); a column beyond them (the count of grouped
 * results) is a number.
 */
class ModeleResultats : public QSqlQueryModel
{
    Q_OBJECT

public:
    explicit ModeleResultats(QObject *parent = nullptr);
    ~ModeleResultats() override;

    /// The columns of the rows of @p recherche: its displayed fields, in order.
    void setColonnes(const QuerySearch &recherche);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    enum Genre { Texte, Date, Heure, Booleen, Jour, Mois };
    QList<Genre> mGenres;
};

#endif

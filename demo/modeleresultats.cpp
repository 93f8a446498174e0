/*
 * Formats a search's SQL results for display. setColonnes() reads the search's selected fields and
 * records one kind per column: date, time, boolean, weekday, month or text. data() then uses that
 * kind to turn each raw value into localized text and to choose its alignment. setColonnes() must
 * be called for the search whose query fills the model, so that column n gets the kind of the nth
 * selected field.
 */
#include "modeleresultats.h"

#include <searchcore/activablefield.h>
#include <searchcore/critereenumdow.h>
#include <searchcore/critereenummonth.h>
#include <searchcore/fielddescriptor.h>
#include <searchcore/querysearch.h>

#include <QtCore/QDate>
#include <QtCore/QLocale>
#include <QtCore/QTime>

ModeleResultats::ModeleResultats(QObject *parent)
    : QSqlQueryModel(parent)
{
}

ModeleResultats::~ModeleResultats() = default;

void ModeleResultats::setColonnes(const QuerySearch &recherche)
{
    // Cleared first, so a new search's kinds never follow the previous one's.
    mGenres.clear();
    for (const ActivableField &champ : recherche.requestedFields()) {
        // A field that is not selected or has no descriptor is skipped and takes no column.
        if (!champ.isSelected() || !champ.fieldDescriptor())
            continue;
        const QString type = champ.fieldDescriptor()->typeFiltrage();
        if (type == QLatin1String("FILTRAGE_DATE"))
            mGenres.append(Date);
        else if (type == QLatin1String("FILTRAGE_TIME"))
            mGenres.append(Heure);
        else if (type == QLatin1String("FILTRAGE_BOOLEEN"))
            mGenres.append(Booleen);
        else if (type == QLatin1String("FILTRAGE_ENUM(DOW)"))
            mGenres.append(Jour);
        else if (type == QLatin1String("FILTRAGE_ENUM(Month)"))
            mGenres.append(Mois);
        else
            mGenres.append(Texte);
    }
}

QVariant ModeleResultats::data(const QModelIndex &index, int role) const
{
    // Other roles come from the base model unchanged.
    if (role != Qt::DisplayRole && role != Qt::TextAlignmentRole)
        return QSqlQueryModel::data(index, role);
    const QVariant valeur = QSqlQueryModel::data(index, Qt::DisplayRole);
    // A column with no recorded kind, for example before any setColonnes(), is treated as text.
    const Genre genre = mGenres.value(index.column(), Texte);
    // PostgreSQL's counts come as unsigned.
    const bool nombre = genre == Texte
        && (valeur.typeId() == QMetaType::Int || valeur.typeId() == QMetaType::LongLong
            || valeur.typeId() == QMetaType::UInt || valeur.typeId() == QMetaType::ULongLong
            || valeur.typeId() == QMetaType::Double);
    // Alignment is decided before the null check, so an empty numeric cell still aligns right.
    if (role == Qt::TextAlignmentRole) {
        return nombre ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                      : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    }
    if (valeur.isNull())
        return QString();

    const QLocale langue;
    switch (genre) {
    case Date: {
        // A QDate from PostgreSQL, 'YYYY-MM-DD' from SQLite.
        const QDate date = valeur.typeId() == QMetaType::QDate
            ? valeur.toDate()
            : QDate::fromString(valeur.toString(), Qt::ISODate);
        // A value that does not parse as a date is shown as it came.
        return date.isValid() ? langue.toString(date, QLocale::ShortFormat) : valeur.toString();
    }
    case Heure: {
        const QTime heure = valeur.typeId() == QMetaType::QTime
            ? valeur.toTime()
            : QTime::fromString(valeur.toString(), Qt::ISODate);
        return heure.isValid() ? langue.toString(heure, QStringLiteral("HH:mm"))
                               : valeur.toString();
    }
    case Booleen:
        // Any non-zero value, not only 1, reads as "Oui".
        return valeur.toInt() != 0 ? tr("Oui") : tr("Non");
    case Jour: {
        const int jour = valeur.toInt();
        // Values 1 to 7 index jours(): 3 gives its third entry. Any other value is shown raw.
        return jour >= 1 && jour <= 7
            ? CritereEnumDOW().libelle(CritereEnumDOW::jours().at(jour - 1))
            : valeur.toString();
    }
    case Mois: {
        const int mois = valeur.toInt();
        return mois >= 1 && mois <= 12
            ? CritereEnumMonth().libelle(CritereEnumMonth::mois().at(mois - 1))
            : valeur.toString();
    }
    case Texte:
        break;
    }
    // Only text columns get here. 12.5 shows as "12.50" in English and "12,50" in French.
    if (valeur.typeId() == QMetaType::Double) {
        // Amounts: always their cents.
        return langue.toString(valeur.toDouble(), 'f', 2);
    }
    // Integers get the locale's grouping: 1234 shows as "1,234" in English.
    if (nombre)
        return langue.toString(valeur.toLongLong());
    return valeur.toString();
}

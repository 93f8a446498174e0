#ifndef VUDIDURODOZUR_TESTS_CONNEXIONPOSTGRES_H
#define VUDIDURODOZUR_TESTS_CONNEXIONPOSTGRES_H

#include <QtCore/QString>

// The throwaway PostgreSQL cluster the CTest fixture "postgres" starts
// (tools/pg-jetable.sh). Its connection comes in the environment variable
// VUDIDURODOZUR_TEST_PG, as libpq's key=value pairs separated by blanks:
//   host=/tmp/vudidurodozur-pg-0123456789ab port=5432 dbname=club user=club
// host is the directory of the server's Unix socket: the server has no TCP.
namespace ConnexionPostgres {

/// Opens a QPSQL connection named @p nom to that cluster. Returns an empty
/// string when it is open, else what went wrong (variable missing or
/// malformed, driver missing, server refusing).
QString ouvrir(const QString &nom);

} // namespace ConnexionPostgres

#endif

#ifndef VUDIDURODOZUR_FUZZ_COMMUN_H
#define VUDIDURODOZUR_FUZZ_COMMUN_H

// What the fuzzers share: how a finding stops the run, the club's fields,
// and reading a search from bytes.

#include <searchcore/gestionnairechampsrecherches.h>
#include <searchcore/querysearch.h>

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace Fuzz {

/**
 * Prints @p quoi, then @p details, and aborts: libFuzzer saves the input
 * that led here as a crash. For what no sanitizer sees: a broken rule of the
 * formats, a reader refusing what the writer wrote, a round trip that changes
 * the bytes.
 */
[[noreturn]] void trouvaille(const char *quoi, const QString &details = QString());

/**
 * Silences Qt's debug, information and warning messages, which would flood
 * the run and slow it down; VUDIDURODOZUR_FUZZ_MESSAGES=1 in the environment
 * keeps them, to look at one input.
 */
void installerMessages();

/// The input as a byte array that shares libFuzzer's buffer, so that a read
/// past its end is seen by AddressSanitizer instead of hitting a final NUL.
QByteArray octets(const std::uint8_t *data, std::size_t size);

/**
 * The manager of the club's sample fields (searchcore/data/champs-club.xml),
 * loaded on the first call; aborts when it cannot be. It is only a model:
 * nouveauGestionnaire() copies it.
 */
const GestionnaireChampsRecherches &champsClub();

/**
 * A new manager with copies of the club's fields. Each input gets its own:
 * the placeholders a read makes stay in the manager, and a finding must
 * reproduce from its input alone, whatever the inputs before it made.
 */
std::unique_ptr<GestionnaireChampsRecherches> nouveauGestionnaire();

/// The search read from @p donnees with @p gestionnaire, or null with the
/// reader's reason in @p raison.
std::unique_ptr<QuerySearch> lireRecherche(const QByteArray &donnees,
                                           GestionnaireChampsRecherches &gestionnaire,
                                           QString &raison);

/**
 * Checks the bound values of every criterion of @p recherche: a date, time
 * or date-time the reader accepted is null (an empty text) or valid, since a
 * non-empty text that is not a value of its type refuses the file; the one
 * exception is a local time in a gap of the system's clock, which keeps its
 * date and time. Any other invalid value would be written back empty: the
 * value lost without a word.
 */
void verifierValeurs(const QuerySearch &recherche);

} // namespace Fuzz

#endif

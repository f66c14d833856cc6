/* The weighing station library, libpesagem-abate.so: its three entry points.
 *
 * Calling convention: the platform's C calling convention (System V AMD64 ABI on x86-64 Linux,
 * the standard C ABI elsewhere). Every argument is one machine word; no function returns a
 * value. All three are called on the host's user-interface thread, the thread of the host's
 * QApplication, which must exist before the first call. No C++ exception leaves them: a failure
 * is shown to the operator and written to standard error.
 *
 * Order expected from the host: load the library; in its own session, create the handshake
 * table as a temporary table, private to that session,
 *     CREATE TEMPORARY TABLE IF NOT EXISTS telum_session
 *         (name varchar(200), c_value varchar(4000), n_value numeric)
 * and write the connection parameters into it (rows named "*BDE*" + parameter name, value in
 * c_value, ordered by n_value), possibly in an uncommitted transaction; call DBSync; call
 * Ex_F_PesagemAbateNovo as often as the user opens the screen; call LibExit; unload. The plant
 * database has no shared handshake table: rows that other sessions could read are never used.
 *
 * Once loaded, the library stays mapped until the process ends, also after the host unloads it:
 * it brings Qt modules (QtNetwork, QtSerialPort) that the host may not link, and Qt calls their
 * code until the host's QApplication is destroyed. What LibExit does not free (the report lookup
 * dialog, non-modal screens) lives until the process ends; if the host loads the library again
 * after LibExit, its next call frees those first and starts afresh.
 */
#ifndef PESAGEM_ABATE_H
#define PESAGEM_ABATE_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Adopts the host's database session and reads the host's connection parameters.
 *   ignorado1:  carries nothing; pass 0.
 *   conexao:    the address of the host's open QSqlDatabase (Qt 6). The library keeps a copy
 *               that shares the same physical connection and session; it never closes it, and
 *               the host must keep the connection open while the library is in use.
 *   ignorado2:  carries nothing; pass 0.
 * Empties the handshake rows it read (only rows whose name begins with "*BDE*" in capitals).
 * May be called again at any time to re-adopt. */
void DBSync(uintptr_t ignorado1, void* conexao, uintptr_t ignorado2);

/* Creates the weighing screen and shows it.
 *   ignorado: carries nothing; pass 0.
 *   modal:    a Boolean byte: 0 shows the screen non-modally and returns at once (the host's
 *             event loop then runs it); any other value shows it modally and returns when the
 *             user closes it, after checking that the server's clock is within three hours of
 *             the local one. */
void Ex_F_PesagemAbateNovo(uintptr_t ignorado, unsigned char modal);

/* Frees the library-wide objects. No entry point may be called afterwards before the library
 * is loaded again. */
void LibExit(void);

#ifdef __cplusplus
}
#endif

#endif

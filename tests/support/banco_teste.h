#pragma once
// A fresh plant database for one test, on SQLite (a file in a temporary folder) or on the
// PostgreSQL server the test command starts (PESAGEM_TEST_PG_URL); a missing server fails.
#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "conexao.h"
#include "configuracao.h"

namespace pesagem::teste {

enum class TipoBanco { SQLite, PostgreSQL };

class BancoTeste {
public:
    explicit BancoTeste(TipoBanco tipo, bool criarEsquema = true);
    // An empty database; on PostgreSQL its own collation is the ICU locale given (for example
    // "pt-BR", which sorts without regard to case).
    BancoTeste(TipoBanco tipo, const QString& localeIcu);
    ~BancoTeste();
    TipoBanco tipo() const { return tipo_; }
    const QString& url() const { return url_; }
    db::Configuracao configuracao() const;
    // Points a connection component at this database (its own settings, SERVER NAME=url).
    void apontar(db::TDatabase& conexao) const;
    // Runs one statement as the owner of the tables (DDL the station's own role may not run),
    // outside any connection of the station; the statement is not prepared.
    void executarComoDono(const QString& sql) const;

private:
    TipoBanco tipo_;
    QString url_, nomeBanco_;
    QTemporaryDir pasta_;
};

inline void PrintTo(TipoBanco t, std::ostream* os) {
    *os << (t == TipoBanco::SQLite ? "SQLite" : "PostgreSQL");
}

std::string nomeTipo(const ::testing::TestParamInfo<TipoBanco>& info);

}  // namespace pesagem::teste

// Runs every TEST_P of the suite on both backends.
#define PESAGEM_AMBOS_BANCOS(Suite)                                                      \
    INSTANTIATE_TEST_SUITE_P(Bancos, Suite,                                              \
                             ::testing::Values(::pesagem::teste::TipoBanco::SQLite,      \
                                               ::pesagem::teste::TipoBanco::PostgreSQL), \
                             ::pesagem::teste::nomeTipo)

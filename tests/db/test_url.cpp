// Database addresses: one server or a primary with its standbys, libpq's options for TLS and for
// finding the primary, and the mistakes that must be refused before anything connects.
#include <gtest/gtest.h>

#include <QSqlDatabase>

#include "backend.h"
#include "erros.h"
#include "url.h"

namespace pesagem::teste {
namespace {

// Checks how a database address is read, refused, completed and handed to the driver.
// UrlBanco::ler turns the text into hosts, ports, user, database and options or throws Erro, and
// texto writes it back; comAutoridade then fills in the certificate options, and the backend's
// configurar passes the result to a QSqlDatabase. No connection is opened, so these tests need no
// server.
TEST(UrlBanco, leUmOuVariosServidoresEAsOpcoes) {
    const struct {
        const char* texto;
        const char* hosts;
        const char* portas;
        const char* usuario;
        const char* banco;
        // Kept in the order of the address, with the values percent-decoded: %2Fetc%2Fca.pem
        // becomes /etc/ca.pem.
        QList<QPair<QString, QString>> opcoes;
        // Differs from the input where that was abbreviated: postgres: becomes postgresql: and
        // default ports are written out. A socket folder keeps its %2F, because a bare slash would
        // end the host part.
        const char* reescrito;  // texto() of what was read
    } casos[] = {
        {"postgresql://dono@servidor:5433/planta",
         "servidor",
         "5433",
         "dono",
         "planta",
         {},
         "postgresql://dono@servidor:5433/planta"},
        {"postgres://servidor/planta",
         "servidor",
         "5432",
         "",
         "planta",
         {},
         "postgresql://servidor:5432/planta"},
        {"postgresql://dono@h1:5432,h2:5433/planta?target_session_attrs=read-write",
         "h1,h2",
         "5432,5433",
         "dono",
         "planta",
         {{"target_session_attrs", "read-write"}},
         "postgresql://dono@h1:5432,h2:5433/planta?target_session_attrs=read-write"},
        {"postgresql://[::1]:5432,10.0.0.2/planta?sslmode=verify-full&sslrootcert=%2Fetc%2Fca.pem",
         "::1,10.0.0.2",
         "5432,5432",
         "",
         "planta",
         {{"sslmode", "verify-full"}, {"sslrootcert", "/etc/ca.pem"}},
         "postgresql://[::1]:5432,10.0.0.2:5432/planta?sslmode=verify-full&sslrootcert=/etc/"
         "ca.pem"},
        {"postgresql://%2Fvar%2Frun%2Fpostgresql:5432/planta",
         "/var/run/postgresql",
         "5432",
         "",
         "planta",
         {},
         "postgresql://%2Fvar%2Frun%2Fpostgresql:5432/planta"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        const db::UrlBanco u = db::UrlBanco::ler(c.texto);
        EXPECT_EQ(u.tipo, db::UrlBanco::Tipo::PostgreSQL);
        EXPECT_EQ(u.hosts(), c.hosts);
        EXPECT_EQ(u.portas(), c.portas);
        EXPECT_EQ(u.usuario, c.usuario);
        EXPECT_EQ(u.banco, c.banco);
        EXPECT_EQ(u.opcoes, c.opcoes);
        EXPECT_EQ(u.texto(), c.reescrito);
        // The rewritten form must be stable: reading it and writing it again changes nothing.
        EXPECT_EQ(db::UrlBanco::ler(u.texto()).texto(), u.texto());
    }
}

TEST(UrlBanco, recusaOQueNaoSeUsaOuEntregariaASenha) {
    const struct {
        const char* texto;
        // Part of the expected message, so that each address is refused for its own mistake and
        // not by chance for another.
        const char* motivo;
    } casos[] = {
        {"postgresql://dono:segredo@h1,h2/planta", "senha não pode vir no endereço"},
        {"postgresql://h1/planta?password=segredo", "senha não pode vir no endereço"},
        {"postgresql://h1/planta?sslmode=disable&options=-csearch_path", "opção desconhecida"},
        {"postgresql://h1:5432,h2:0/planta", "porta inválida"},
        {"postgresql://h1:5432,h2:porta/planta", "porta inválida"},
        {"postgresql://h1,,h2/planta", "servidor sem nome"},
        {"postgresql://h1,h2", "não indica o banco de dados"},
        {"postgresql://h1/planta?sslrootcert=/a;b", "valor inválido"},
        {"mysql://h1/planta", "use sqlite:CAMINHO"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        try {
            db::UrlBanco::ler(c.texto);
            // Unlike FAIL, this does not leave the function, so the remaining addresses are still
            // tried.
            ADD_FAILURE() << "aceito";
        } catch (const Erro& e) {
            EXPECT_TRUE(e.mensagem().contains(c.motivo)) << e.mensagem().toStdString();
            // The message must not quote the password back, since an error text can end up on a
            // screen or in a log.
            EXPECT_FALSE(e.mensagem().contains("segredo")) << e.mensagem().toStdString();
        }
    }
}

// The plant's authority in the settings makes every session check the server's certificate and
// name; an address that says how to check keeps its own way.
TEST(UrlBanco, autoridadeDaConfiguracaoExigeCertificadoENome) {
    // Applies the same authority file to each address, so the cases differ only in what the
    // address itself says.
    const auto com = [](const char* texto) {
        return db::UrlBanco::ler(texto).comAutoridade("/etc/pesagem-abate/ca.pem");
    };
    const db::UrlBanco simples = com("postgresql://h1,h2/planta");
    // With neither option in the address, both are filled in.
    EXPECT_EQ(simples.opcao("sslmode"), "verify-full");
    EXPECT_EQ(simples.opcao("sslrootcert"), "/etc/pesagem-abate/ca.pem");
    // A stated sslmode stays as it is, even though verify-ca does not check the server's name.
    EXPECT_EQ(com("postgresql://h1/planta?sslmode=verify-ca").opcao("sslmode"), "verify-ca");
    EXPECT_EQ(com("postgresql://h1/planta?sslrootcert=/outra.pem").opcao("sslrootcert"),
              "/outra.pem");
    // SQLite has no server to verify, so its address must come back untouched.
    EXPECT_EQ(com("sqlite:/tmp/planta.db").texto(), "sqlite:/tmp/planta.db");
    // An empty authority adds no option at all, not even sslmode.
    EXPECT_TRUE(db::UrlBanco::ler("postgresql://h1/planta").comAutoridade({}).opcoes.isEmpty());
}

// What the driver gets: every host with its own port, the session steered to the server that
// takes writes when there are several, the URL's options quoted.
TEST(UrlBanco, conexaoRecebeOsServidoresEAsOpcoes) {
    const struct {
        const char* texto;
        const char* host;
        // Fragments to be found, or not, in the driver's options, so their order does not matter.
        // With two hosts read-write is added by default; an address that says any keeps it; a
        // single host gets no target_session_attrs.
        QStringList tem, naoTem;
    } casos[] = {
        {"postgresql://h1:5432,h2:5433/planta",
         "h1,h2",
         {"port=5432,5433", "target_session_attrs=read-write"},
         {}},
        {"postgresql://h1:5432,h2:5433/planta?target_session_attrs=any",
         "h1,h2",
         {"target_session_attrs='any'"},
         {"read-write"}},
        {"postgresql://h1/planta?sslmode=verify-full&sslrootcert=/etc/ca%20planta.pem",
         "h1",
         {"port=5432", "sslmode='verify-full'", "sslrootcert='/etc/ca planta.pem'"},
         {"target_session_attrs"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        const db::UrlBanco u = db::UrlBanco::ler(c.texto);
        {
            // The inner block destroys this handle before removeDatabase runs; Qt warns that a
            // connection is still in use if a handle to it remains. Removal then frees the name
            // for the next case.
            QSqlDatabase d = QSqlDatabase::addDatabase("QPSQL", "url-opcoes");
            db::backendDe(u).configurar(d, u, {});
            EXPECT_EQ(d.hostName(), c.host);
            // -1 is Qt's value for a port that is not set. One integer cannot hold a port for each
            // host, so the list travels in the connection options.
            EXPECT_EQ(d.port(), -1);
            for (const QString& t : c.tem)
                EXPECT_TRUE(d.connectOptions().contains(t)) << d.connectOptions().toStdString();
            for (const QString& t : c.naoTem)
                EXPECT_FALSE(d.connectOptions().contains(t)) << d.connectOptions().toStdString();
        }
        QSqlDatabase::removeDatabase("url-opcoes");
    }
}

}  // namespace
}  // namespace pesagem::teste

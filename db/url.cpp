/*
 * Turns the text of a database address into a UrlBanco and back. UrlBanco::ler picks SQLite or
 * PostgreSQL by the prefix; PostgreSQL text is cut at its separators first and decoded piece by
 * piece afterwards. A malformed address ends in an Erro, so a caller gets a value only when the
 * whole text could be read. After that, hosts and portas give the servers as matching lists, and
 * comAutoridade adds a certificate file to a copy.
 */
#include "url.h"

#include <QCoreApplication>
#include <QUrl>

#include "erros.h"

namespace pesagem::db {

namespace {

// The libpq options a plant's address may carry; anything else (a password above all) is refused.
const char* const kOpcoes[] = {
    "target_session_attrs", "sslmode", "sslrootcert", "sslcrl", "sslcert", "sslkey",
    "connect_timeout"};

bool opcaoConhecida(const QString& nome) {
    for (const char* o : kOpcoes)
        if (nome == QLatin1String(o)) return true;
    return false;
}

// Meant for one piece at a time, after splitting: decoding the whole address first would turn %2F
// or %40 into separators. A + stays a +.
QString decodificar(const QString& t) { return QUrl::fromPercentEncoding(t.toUtf8()); }

// "host", "host:port", "[v6]:port", "%2Fsocket%2Ffolder:port".
ServidorBanco lerServidor(const QString& texto, const QString& url) {
    ServidorBanco s;
    QString resto;
    if (texto.startsWith('[')) {
        const int fecha = texto.indexOf(']');
        if (fecha < 0)
            throw Erro(QCoreApplication::translate(
                           "pesagem::db::UrlBanco",
                           "Endereço do banco inválido: \"%1\": endereço IPv6 sem ]")
                           .arg(url));
        s.host = texto.mid(1, fecha - 1);
        resto = texto.mid(fecha + 1);
    } else {
        // The port follows the last colon; without a colon the default 5432 of ServidorBanco
        // stays.
        const int doisPontos = texto.lastIndexOf(':');
        s.host = decodificar(doisPontos < 0 ? texto : texto.left(doisPontos));
        resto = doisPontos < 0 ? QString() : texto.mid(doisPontos);
    }
    if (s.host.isEmpty())
        throw Erro(QCoreApplication::translate(
                       "pesagem::db::UrlBanco",
                       "Endereço do banco inválido: \"%1\" tem um servidor sem nome")
                       .arg(url));
    if (!resto.isEmpty()) {
        bool ok = false;
        // Only a colon and a number may follow the host: "[::1]5433" and a bare "host:" both leave
        // ok false.
        s.porta = resto.startsWith(':') ? resto.mid(1).toInt(&ok) : 0;
        if (!ok || s.porta < 1 || s.porta > 65535)
            throw Erro(QCoreApplication::translate(
                           "pesagem::db::UrlBanco",
                           "Endereço do banco inválido: \"%1\": porta inválida em \"%2\"")
                           .arg(url, texto));
    }
    return s;
}

// Splits the query at & and decodes name and value apart. A repeated name keeps its first place
// and takes the last value, through definirOpcao.
void lerOpcoes(UrlBanco& u, const QString& consulta, const QString& url) {
    for (const QString& par : consulta.split('&', Qt::SkipEmptyParts)) {
        const int igual = par.indexOf('=');
        const QString nome = decodificar(igual < 0 ? par : par.left(igual));
        const QString valor = igual < 0 ? QString() : decodificar(par.mid(igual + 1));
        // Unlike the other errors here, this message leaves the address out, since it would repeat
        // the password.
        if (nome == QLatin1String("password"))
            throw Erro(
                QCoreApplication::translate("pesagem::db::UrlBanco",
                                            "Endereço do banco inválido: a senha não pode vir no "
                                            "endereço; use a configuração ou PGPASSWORD"));
        if (!opcaoConhecida(nome))
            throw Erro(QCoreApplication::translate(
                           "pesagem::db::UrlBanco",
                           "Endereço do banco inválido: \"%1\": opção desconhecida \"%2\" (valem "
                           "target_session_attrs, "
                           "sslmode, sslrootcert, sslcrl, sslcert, sslkey, connect_timeout)")
                           .arg(url, nome));
        // The driver takes the options as one line where ";" separates them.
        if (valor.isEmpty() || valor.contains(';') || valor.contains('\''))
            throw Erro(QCoreApplication::translate(
                           "pesagem::db::UrlBanco",
                           "Endereço do banco inválido: \"%1\": valor inválido para %2")
                           .arg(url, nome));
        u.definirOpcao(nome, valor);
    }
}

// For op@h1:5433,h2/pesagem?sslmode=require after the prefix, the result is user op, servers h1 on
// 5433 and h2 on 5432, database pesagem and one option.
UrlBanco lerPostgres(const QString& t, const QString& url) {
    UrlBanco u;
    u.tipo = UrlBanco::Tipo::PostgreSQL;
    QString resto = t.mid(t.indexOf("://") + 3);
    // The query is cut off first, so that slashes in a value such as sslrootcert=/etc/ca.pem never
    // reach the search for the database name.
    const int interrogacao = resto.indexOf('?');
    const QString consulta = interrogacao < 0 ? QString() : resto.mid(interrogacao + 1);
    if (interrogacao >= 0) resto.truncate(interrogacao);
    const int barra = resto.indexOf('/');
    QString autoridade = barra < 0 ? resto : resto.left(barra);
    u.banco = barra < 0 ? QString() : decodificar(resto.mid(barra + 1));
    // The last @ ends the account, so a user name may hold one itself.
    const int arroba = autoridade.lastIndexOf('@');
    if (arroba >= 0) {
        const QString conta = autoridade.left(arroba);
        // Checked before decoding, so %3A can still stand for a colon in the user name.
        if (conta.contains(':'))
            throw Erro(
                QCoreApplication::translate("pesagem::db::UrlBanco",
                                            "Endereço do banco inválido: a senha não pode vir no "
                                            "endereço; use a configuração ou PGPASSWORD"));
        u.usuario = decodificar(conta);
        autoridade = autoridade.mid(arroba + 1);
    }
    if (autoridade.isEmpty())
        throw Erro(QCoreApplication::translate("pesagem::db::UrlBanco",
                                               "Endereço do banco inválido: \"%1\"")
                       .arg(url));
    // Empty pieces are kept, so a stray comma as in h1,,h2 ends in the error for a server without
    // a name.
    for (const QString& s : autoridade.split(',')) u.servidores << lerServidor(s, url);
    // Checked after decoding, so a %2F in the name is refused too.
    if (u.banco.isEmpty() || u.banco.contains('/'))
        throw Erro(QCoreApplication::translate(
                       "pesagem::db::UrlBanco",
                       "Endereço do banco inválido: \"%1\" não indica o banco de dados")
                       .arg(url));
    lerOpcoes(u, consulta, url);
    return u;
}
}  // namespace

QString ServidorBanco::texto() const {
    const QString h = host.contains(':') ? '[' + host + ']' : host;
    return h + ':' + QString::number(porta);
}

// For an address that was read, empty can only mean not given, since lerOpcoes refuses empty
// values.
QString UrlBanco::opcao(const QString& nome) const {
    for (const auto& [n, v] : opcoes)
        if (n == nome) return v;
    return {};
}

void UrlBanco::definirOpcao(const QString& nome, const QString& valor) {
    for (auto& [n, v] : opcoes)
        if (n == nome) {
            v = valor;
            return;
        }
    opcoes.append({nome, valor});
}

// libpq pairs the nth host with the nth port, so hosts and portas must keep the same order and
// length; default ports are written out too.
QString UrlBanco::hosts() const {
    QStringList l;
    for (const ServidorBanco& s : servidores) l << s.host;
    return l.join(',');
}

QString UrlBanco::portas() const {
    QStringList l;
    for (const ServidorBanco& s : servidores) l << QString::number(s.porta);
    return l.join(',');
}

UrlBanco UrlBanco::comAutoridade(const QString& arquivoCA) const {
    UrlBanco u = *this;
    // An address with its own sslrootcert comes back unchanged, so verify-full is not added to it
    // either.
    if (tipo != Tipo::PostgreSQL || arquivoCA.isEmpty() || !opcao("sslrootcert").isEmpty())
        return u;
    u.definirOpcao("sslrootcert", arquivoCA);
    // An sslmode already given, such as require, is kept beside the added certificate.
    if (opcao("sslmode").isEmpty()) u.definirOpcao("sslmode", "verify-full");
    return u;
}

UrlBanco UrlBanco::ler(const QString& texto) {
    const QString t = texto.trimmed();
    if (t.startsWith("sqlite:")) {
        UrlBanco u;
        u.tipo = Tipo::SQLite;
        u.caminho = t.mid(7);
        if (u.caminho.startsWith("//")) u.caminho = u.caminho.mid(2);
        if (u.caminho.isEmpty())
            throw Erro(QCoreApplication::translate(
                           "pesagem::db::UrlBanco",
                           "Endereço do banco inválido: \"%1\" não indica o arquivo SQLite")
                           .arg(texto));
        return u;
    }
    if (t.startsWith("postgresql://") || t.startsWith("postgres://")) return lerPostgres(t, texto);
    throw Erro(
        QCoreApplication::translate("pesagem::db::UrlBanco",
                                    "Endereço do banco inválido: \"%1\" (use sqlite:CAMINHO ou "
                                    "postgresql://usuario@host:porta[,host2:porta2]/banco)")
            .arg(texto));
}

QString UrlBanco::texto() const {
    if (tipo == Tipo::SQLite) return "sqlite:" + caminho;
    QStringList s;
    // A socket folder is encoded, since its slashes would otherwise end the server list on
    // reading: /run/pg becomes %2Frun%2Fpg.
    for (const ServidorBanco& v : servidores) {
        const QString h =
            v.host.startsWith('/') ? QString::fromUtf8(QUrl::toPercentEncoding(v.host)) : v.host;
        s << ServidorBanco{h, v.porta}.texto();
    }
    QStringList o;
    // An & or % inside a value is encoded, so that lerOpcoes does not split or decode it wrongly;
    // the listed characters stay readable.
    for (const auto& [nome, valor] : opcoes)
        o << nome + '=' + QString::fromUtf8(QUrl::toPercentEncoding(valor, "/:.-_~"));
    return "postgresql://" + (usuario.isEmpty() ? QString() : usuario + '@') + s.join(',') + '/' +
           banco + (o.isEmpty() ? QString() : '?' + o.join('&'));
}

}  // namespace pesagem::db

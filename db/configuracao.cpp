/*
 * Builds the installation settings in layers: the defaults of the struct, then the configuration
 * files in order, then the environment, and last the embedded SQLite address when no layer gave a
 * URL. A layer writes just the fields it names and notes itself in origens beside each one, so a
 * value and its source change together. A file is first read as raw bytes to prove it is readable
 * text, then parsed by QSettings, except for the printer ports, which are read line by line. A
 * file that cannot be read stops the load with Erro, while unknown names are just collected in
 * desconhecidas for the caller to judge.
 */
#include "configuracao.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTextStream>
#include <algorithm>
#include <climits>
#include <mutex>

#include "erros.h"

namespace pesagem::db {

namespace {
QString env(const char* nome) { return qEnvironmentVariable(nome); }

// The files to read, in order; a missing system or user file is simply no settings.
QStringList arquivosConfiguracao() {
    // A variable set to an empty string counts as not set here, and the two standard files are
    // used.
    if (!qEnvironmentVariableIsEmpty("PESAGEM_CONFIG")) {
        // Named on purpose: a file that is not there is a mistake, not "no settings".
        const QString indicado = env("PESAGEM_CONFIG");
        if (!QFileInfo::exists(indicado))
            throw Erro(QCoreApplication::translate(
                           "pesagem::db::Configuracao",
                           "O arquivo de configuração indicado em PESAGEM_CONFIG não existe: %1")
                           .arg(indicado));
        return {indicado};
    }
    QStringList arquivos;
    // The order is the precedence: lerArquivo overwrites what came before, so the user's file has
    // to come after the system's.
    for (const QString& a : {Configuracao::arquivoSistema(), Configuracao::arquivoUsuario()})
        if (QFileInfo::exists(a)) arquivos << a;
    return arquivos;
}

// Once per file and process: the settings are read each time a connection is made.
void avisarUmaVez(const QString& arquivo, const QString& aviso) {
    // Shared by all threads, since connections may be made on several of them. The key is the
    // file's path, so a second warning about the same file is not printed even if its text
    // differs.
    static std::mutex trava;
    static QSet<QString> avisados;
    std::lock_guard guarda(trava);
    if (avisados.contains(arquivo)) return;
    avisados.insert(arquivo);
    QTextStream(stderr) << aviso << Qt::endl;
}

// The [printer_ports] section, read as it stands: QSettings would take the backslashes of a
// printer share for its own escapes and groups.
QList<QPair<QString, QString>> lerSecaoPortas(const QString& arquivo) {
    QList<QPair<QString, QString>> r;
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return r;
    bool naSecao = false;
    while (!f.atEnd()) {
        const QString linha = QString::fromUtf8(f.readLine()).trimmed();
        // Any line that opens with a bracket ends the current section, and a later [printer_ports]
        // header resumes reading, so a section split in two is read whole.
        if (linha.startsWith('[')) {
            naSecao = linha.compare("[printer_ports]", Qt::CaseInsensitive) == 0;
            continue;
        }
        if (!naSecao || linha.isEmpty() || linha.startsWith(';') || linha.startsWith('#')) continue;
        // The line takes the same path as the environment variable, so it may hold several pairs:
        // LPT1=/dev/usb/lp0;LPT2=cups:FILA adds two. Pairs keep the file's order and repeated
        // names are all kept.
        r += Configuracao::lerPortas(linha);
    }
    return r;
}
}  // namespace

// Cuts the text at each ";" and each piece at its first "=", so a target may itself contain "=".
// For "LPT1=/dev/usb/lp0; COM1 = cups:FILA;" it gives two pairs with the blanks trimmed; the empty
// piece after the last ";" has no "=" and is skipped.
QList<QPair<QString, QString>> Configuracao::lerPortas(const QString& texto) {
    QList<QPair<QString, QString>> r;
    for (const QString& par : texto.split(';')) {
        const int igual = par.indexOf('=');
        // Covers both a piece without "=" (-1) and one with nothing before it (0).
        if (igual <= 0) continue;
        const QString nome = par.left(igual).trimmed(), alvo = par.mid(igual + 1).trimmed();
        if (!nome.isEmpty() && !alvo.isEmpty()) r << qMakePair(nome, alvo);
    }
    return r;
}

QString Configuracao::urlPadrao() {
    // Set but empty is treated as not set; otherwise the path would start at the root of the file
    // system.
    QString dados = qEnvironmentVariable("XDG_DATA_HOME");
    if (dados.isEmpty()) dados = QDir::homePath() + "/.local/share";
    return "sqlite:" + dados + "/pesagem-abate/planta.db";
}

QString Configuracao::arquivoSistema() {
    return QStringLiteral("/etc/pesagem-abate/pesagem-abate.conf");
}

QString Configuracao::arquivoUsuario() {
    QString pasta = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (pasta.isEmpty()) pasta = QDir::homePath() + "/.config";
    return pasta + "/pesagem-abate/pesagem-abate.conf";
}

namespace {
// Looks a text up at run time. The literal has to be wrapped in QT_TRANSLATE_NOOP where it is
// written, because lupdate cannot collect it from the variable passed here.
QString traduzir(const char* texto) {
    return QCoreApplication::translate("pesagem::db::Configuracao", texto);
}

// The sections the files may have and their keys; [printer_ports] takes any port's name.
const QMap<QString, QStringList>& chavesConhecidas() {
    // A key that lerArquivo starts to read must be added here too, or verificarChaves reports it
    // as unknown. The empty list of printer_ports is not consulted, as that section is skipped by
    // the check.
    static const QMap<QString, QStringList> k = {
        {"database", {"url", "password", "ca_file"}},
        {"session", {"role", "role_password"}},
        {"station", {"codepage"}},
        {"traceability", {"ca_file"}},
        {"metrics", {"listen"}},
        {"printer_ports", {}},
    };
    return k;
}

// Edit distance between two names, ignoring case: the fewest insertions, deletions and
// replacements that turn one into the other. Just two rows of the table are kept. "Rolle" against
// "role" gives 1 (one letter dropped), "ulr" against "url" gives 2.
int distancia(const QString& a, const QString& b) {
    QList<int> anterior(b.size() + 1), atual(b.size() + 1);
    for (int j = 0; j <= b.size(); ++j) anterior[j] = j;
    for (int i = 1; i <= a.size(); ++i) {
        // Column 0 is the cost of deleting the first i letters of a to reach an empty text.
        atual[0] = i;
        for (int j = 1; j <= b.size(); ++j)
            atual[j] =
                std::min({anterior[j] + 1, atual[j - 1] + 1,
                          anterior[j - 1] + (a[i - 1].toLower() == b[j - 1].toLower() ? 0 : 1)});
        // The finished row becomes the previous one, which is why the result is read from
        // anterior; with a empty, it is still the initial row and gives the length of b.
        std::swap(anterior, atual);
    }
    return anterior[b.size()];
}

// On a tie the first candidate wins, because the comparison is strict. An empty list gives an
// empty name.
QString maisProxima(const QString& nome, const QStringList& conhecidos) {
    QString melhor;
    int menor = INT_MAX;
    for (const QString& k : conhecidos)
        if (const int d = distancia(nome, k); d < menor) menor = d, melhor = k;
    return melhor;
}

// A file with NUL bytes or that is not UTF-8 is not a settings file: QSettings would read
// nothing from it and say nothing, leaving the station on its defaults.
bool ehTexto(const QByteArray& bytes) {
    // NUL is valid UTF-8, so the decoder would not report it.
    if (bytes.contains('\0')) return false;
    // Stateless makes a sequence cut off at the end of the bytes an error, instead of a state kept
    // for a next call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The conversion to QString is what runs the decoder; hasError() means nothing before it.
    [[maybe_unused]] const QString texto = utf8(bytes);
    return !utf8.hasError();
}

void verificarChaves(Configuracao& c, const QString& arquivo, const QSettings& s) {
    const auto& conhecidas = chavesConhecidas();
    // Full "section/key" names, so that the suggestion for a key can point to another section.
    QStringList nomes;
    for (auto i = conhecidas.begin(); i != conhecidas.end(); ++i)
        for (const QString& k : i.value()) nomes << i.key() + "/" + k;
    QSet<QString> secoesDitas;
    for (const QString& chave : s.allKeys()) {
        // A key written before any section has no slash. It is reported even when its name is
        // known elsewhere: a lone "url" is answered with database/url, the nearest full name at
        // distance 9.
        const int barra = chave.indexOf('/');
        const QString secao = barra < 0 ? QString() : chave.left(barra);
        if (secao.compare("printer_ports", Qt::CaseInsensitive) == 0) continue;
        if (!secao.isEmpty() && !conhecidas.contains(secao)) {
            // allKeys() yields one entry per key, so without this a section with five keys would
            // be reported five times.
            if (secoesDitas.contains(secao)) continue;
            secoesDitas.insert(secao);
            const QString texto = traduzir(
                QT_TRANSLATE_NOOP("pesagem::db::Configuracao",
                                  "%1: seção desconhecida [%2] (a conhecida mais próxima é [%3])"));
            c.desconhecidas << texto.arg(arquivo, secao, maisProxima(secao, conhecidas.keys()));
        } else if (secao.isEmpty() || !conhecidas.value(secao).contains(chave.mid(barra + 1))) {
            const QString texto = traduzir(
                QT_TRANSLATE_NOOP("pesagem::db::Configuracao",
                                  "%1: chave desconhecida %2 (a conhecida mais próxima é %3)"));
            c.desconhecidas << texto.arg(arquivo, chave, maisProxima(chave, nomes));
        }
    }
}

// The keys the file has, over what the files before it said.
void lerArquivo(Configuracao& c, const QString& arquivo) {
    // QSettings reads what it can and says nothing: a file it cannot read would leave the
    // station on the default database.
    QFile f(arquivo);
    // Opened without text conversion, so that ehTexto judges the bytes as they are on disk.
    if (!f.open(QIODevice::ReadOnly)) {
        QString texto =
            traduzir(QT_TRANSLATE_NOOP("pesagem::db::Configuracao",
                                       "Não foi possível ler o arquivo de configuração %1: %2"))
                .arg(arquivo, f.errorString());
        // The package's file is its group's only (it may hold passwords): a build tree or a
        // user of this machine outside the group is told the two ways out.
        if (arquivo == Configuracao::arquivoSistema())
            texto += "\n" + traduzir(QT_TRANSLATE_NOOP(
                                  "pesagem::db::Configuracao",
                                  "Ele só pode ser lido pelo grupo pesagem. Indique outro arquivo "
                                  "de configuração em PESAGEM_CONFIG (PESAGEM_CONFIG=/dev/null: "
                                  "nenhum, só o ambiente e os padrões), ou entre no grupo (como "
                                  "root: adduser %1 pesagem; vale na próxima sessão)."))
                                  .arg(qEnvironmentVariable("USER", QStringLiteral("USUARIO")));
        throw Erro(texto);
    }
    if (!ehTexto(f.readAll()))
        throw Erro(traduzir(QT_TRANSLATE_NOOP("pesagem::db::Configuracao",
                                              "O arquivo de configuração %1 não é texto (UTF-8)"))
                       .arg(arquivo));
    f.close();
    QSettings s(arquivo, QSettings::IniFormat);
    if (s.status() != QSettings::NoError)
        throw Erro(QCoreApplication::translate("pesagem::db::Configuracao",
                                               "Não foi possível ler o arquivo de configuração %1")
                       .arg(arquivo));
    // A key missing from this file keeps the value of the earlier layer; a key present with an
    // empty value replaces it with an empty one.
    auto ler = [&](QString& campo, const char* chave) {
        if (!s.contains(chave)) return;
        // QSettings reads an unquoted value with commas (the servers of a primary and its
        // standby) as a list.
        const QVariant v = s.value(chave);
        campo = v.typeId() == QMetaType::QStringList ? v.toStringList().join(',') : v.toString();
        c.origens[chave] = arquivo;
    };
    ler(c.urlBanco, "database/url");
    ler(c.senhaBanco, "database/password");
    ler(c.arquivoCABanco, "database/ca_file");
    ler(c.papel, "session/role");
    ler(c.senhaPapel, "session/role_password");
    ler(c.paginaCodigo, "station/codepage");
    ler(c.arquivoCARastreabilidade, "traceability/ca_file");
    ler(c.enderecoMetricas, "metrics/listen");
    // The list is replaced, not merged: a user's file with a single port drops all the ports of
    // the system's file.
    if (s.childGroups().contains("printer_ports", Qt::CaseInsensitive)) {
        c.portasImpressora = lerSecaoPortas(arquivo);
        c.origens["printer_ports"] = arquivo;
    }
    verificarChaves(c, arquivo, s);
    // Asks this file's own values and not c, which may already hold a password from an earlier
    // file that this one should not be blamed for.
    const bool temSenha = !s.value("database/password").toString().isEmpty() ||
                          !s.value("session/role_password").toString().isEmpty();
    // Group access is accepted: a file with mode 0640 passes, one with 0644 is warned about.
    if (temSenha && QFileInfo(arquivo).permissions().testFlag(QFile::ReadOther)) {
        c.aviso = "Aviso: o arquivo de configuração " + arquivo +
                  " guarda uma senha e pode ser lido por qualquer usuário desta máquina; "
                  "restrinja-o (chmod o-rwx " +
                  arquivo + ").";
        avisarUmaVez(arquivo, c.aviso);
    }
    // Reached just when nothing above threw, so the list holds files that were really read.
    c.arquivos << arquivo;
    c.arquivo = arquivo;
}
}  // namespace

Configuracao Configuracao::carregar() {
    Configuracao c;
    for (const QString& arquivo : arquivosConfiguracao()) lerArquivo(c, arquivo);
    // Set is enough here, even if empty: an empty variable clears what a file said.
    auto sobrepor = [&c](QString& campo, const char* chave, const char* var) {
        if (!qEnvironmentVariableIsSet(var)) return;
        campo = qEnvironmentVariable(var);
        c.origens[chave] = QStringLiteral("$") + var;
    };
    sobrepor(c.urlBanco, "database/url", "PESAGEM_DATABASE");
    // PGPASSWORD just fills a gap, so a password from a file wins over it. The program's own
    // variable on the next line overrides both and therefore has to come after.
    if (c.senhaBanco.isEmpty()) sobrepor(c.senhaBanco, "database/password", "PGPASSWORD");
    sobrepor(c.senhaBanco, "database/password", "PESAGEM_DB_PASSWORD");
    sobrepor(c.arquivoCABanco, "database/ca_file", "PESAGEM_DB_CA_FILE");
    sobrepor(c.papel, "session/role", "PESAGEM_ROLE");
    sobrepor(c.senhaPapel, "session/role_password", "PESAGEM_ROLE_PASSWORD");
    sobrepor(c.paginaCodigo, "station/codepage", "PESAGEM_CODEPAGE");
    // Replaces the files' ports as a whole; a variable set to an empty text leaves no ports.
    if (qEnvironmentVariableIsSet("PESAGEM_PRINTER_PORTS")) {
        c.portasImpressora = lerPortas(qEnvironmentVariable("PESAGEM_PRINTER_PORTS"));
        c.origens["printer_ports"] = QStringLiteral("$PESAGEM_PRINTER_PORTS");
    }
    sobrepor(c.arquivoCARastreabilidade, "traceability/ca_file", "PESAGEM_TRACE_CA_FILE");
    sobrepor(c.enderecoMetricas, "metrics/listen", "PESAGEM_METRICS");
    // Tested last, since a file or the environment may have given the URL or emptied it.
    if (c.urlBanco.isEmpty()) c.urlBanco = urlPadrao();
    return c;
}

}  // namespace pesagem::db

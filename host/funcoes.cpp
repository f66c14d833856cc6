/*
 * Gathers small services for the screens: server time and sequences, table lookups, the
 * workstation's name, a private temporary folder, text conversion and toolbar layout. The database
 * helpers each open a short query of their own, and all but registrarUsoLayout, which takes its
 * alias from the caller, use the fixed one. nomeEstacao and problemaNomeEstacao apply the same
 * naming rules from opposite sides, one choosing a name and the other explaining why a name cannot
 * occur, so a change to one must be carried to the other.
 */
#include "funcoes.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QWidget>
#include <algorithm>

#include "conexao.h"
#include "consulta.h"
#include "erros.h"

namespace pesagem {

namespace {
const QString kAlias = QStringLiteral("Data_Base");

// A failed call still counts when it left text in the buffer: glibc reports an error for a name
// that is too long but copies its beginning. The buffer is zeroed first, so an untouched one reads
// as empty.
QString nomeComputador() {
    char buffer[16] = {};
    // The name as the system has kept it: at most 15 characters, like a NetBIOS name.
    if (gethostname(buffer, sizeof buffer - 1) != 0 && buffer[0] == '\0') return {};
    buffer[sizeof buffer - 1] = '\0';
    return QString::fromLocal8Bit(buffer);
}
}  // namespace

// Accented letters stay as they are: "são" becomes "SãO".
QString maiusculasAscii(const QString& texto) {
    QString r = texto;
    for (QChar& c : r)
        if (c >= 'a' && c <= 'z') c = QChar(c.unicode() - 'a' + 'A');
    return r;
}

QDateTime dataHoraServidor() {
    db::TQuery q(kAlias, {}, "SELECT sysdate() AS \"Data\"");
    q.Open();
    return q.asDateTime("Data");
}

QString nomeEstacao() {
    QString v;
    try {
        v = qEnvironmentVariable("ClientName");
    } catch (...) {
        v.clear();  // an unreadable variable counts as empty
    }
    const QString t = v.trimmed();
    // Blanks around the value are ignored for the length test, so "PC1 " counts as 3 characters
    // and the computer's name is used. An accepted value is returned with its blanks.
    const bool usarComputador = t.isEmpty() || t == "Console" || t == "MS Sans Serif" ||
                                t.size() < 4 || v.contains('?') || v.contains(QChar(0x00FF));
    return maiusculasAscii(usarComputador ? nomeComputador() : v);
}

QString problemaNomeEstacao(const QString& nome) {
    const QString n = maiusculasAscii(nome);
    // Tested first because nomeEstacao falls back to the computer's name without checking it: a
    // computer called "PC1" is a possible station although it has fewer than 4 characters.
    if (n == maiusculasAscii(nomeComputador())) return {};
    if (n.trimmed().isEmpty())
        return QCoreApplication::translate("pesagem::NomeEstacao", "o nome da estação está vazio");
    if (n.contains('?') || n.contains(QChar(0x00FF)))
        return QCoreApplication::translate("pesagem::NomeEstacao",
                                           "o nome da estação não pode ter \"?\" nem \"ÿ\"");
    if (std::any_of(n.begin(), n.end(),
                    [](QChar c) { return c.category() == QChar::Other_Control; }))
        return QCoreApplication::translate(
            "pesagem::NomeEstacao",
            "o nome da estação não pode ter caracteres de controle (quebra de linha, tabulação)");
    if (n.size() > kTamanhoNomeEstacao)
        return QCoreApplication::translate("pesagem::NomeEstacao",
                                           "o nome da estação tem %1 caracteres; cabem %2")
            .arg(n.size())
            .arg(kTamanhoNomeEstacao);
    if (n.trimmed().size() < 4)
        return QCoreApplication::translate(
                   "pesagem::NomeEstacao",
                   "\"%1\" tem menos de 4 caracteres: a estação se chama pela variável ClientName "
                   "quando ela tem 4 caracteres ou mais, senão pelo nome do computador (%2)")
            .arg(n, maiusculasAscii(nomeComputador()));
    return {};
}

QString pastaTemporariaUsuario() {
    // Worked out on the first call and kept until the process ends, so later changes to the
    // environment have no effect.
    static const QString pasta = [] {
        // The user's runtime folder is private to the user already; else a folder of the user's
        // own, made 0700, in the shared temporary folder (never one another user made).
        const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
        if (!runtime.isEmpty() && QFileInfo(runtime).isDir() && QFileInfo(runtime).isWritable()) {
            const QString p = runtime + "/pesagem-abate";
            QDir().mkpath(p);
            return p;
        }
        const QString p = QDir::tempPath() + "/pesagem-abate-" + QString::number(getuid());
        const QFileDevice::Permissions soDono =
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
        // The result is not looked at, because the folder may remain from an earlier run; the
        // checks below decide whether it can be used.
        QDir().mkdir(p, soDono);
        struct stat info {};
        // lstat does not follow a symbolic link, so a link under this name is refused. The folder
        // must also belong to this user and be closed to others: mode 0700 & 077 is 0 and passes,
        // 0755 & 077 is 055 and does not.
        if (lstat(p.toLocal8Bit().constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
            info.st_uid == getuid() && (info.st_mode & 077) == 0)
            return p;
        // mkdtemp writes the unique name over the X's in this same buffer and creates the folder
        // as 0700. If that fails too, the path returned is empty.
        QByteArray modelo = (QDir::tempPath() + "/pesagem-abate-XXXXXX").toLocal8Bit();
        return QString::fromLocal8Bit(mkdtemp(modelo.data()) ? modelo : QByteArray());
    }();
    return pasta;
}

int empresaSessao() {
    db::TQuery q(kAlias, {}, "SELECT get_empresa() AS EMPRESA");
    q.Open();
    return static_cast<int>(q.asInteger("EMPRESA"));
}

QString nomeEmpresa(double codigoEmpresa) {
    // Zero or a negative code stands for all companies and needs no query; a code without a row
    // gives an empty name instead.
    if (codigoEmpresa <= 0) return "<Todas>";
    db::TQuery q(kAlias, {}, "select RAZAO_SOCIAL NOME from EMPRESA WHERE Codigo_Empresa=:empresa");
    q.setParam("empresa", codigoEmpresa);
    q.Open();
    return q.IsEmpty() ? QString() : maiusculasAscii(q.asString("NOME"));
}

QVariant buscarValor(const QString& tabela, const QString& coluna, const QString& expressaoChave,
                     const std::optional<QString>& condicaoExtra, const QVariant& chave) {
    QString sql = "SELECT " + coluna + " FROM " + tabela + " WHERE " + expressaoChave + " = :chave";
    // The parentheses keep an OR inside the extra condition from getting round the key test.
    if (condicaoExtra) sql += "\nAND (" + *condicaoExtra + ")";
    db::TQuery q(kAlias, {}, sql);
    // The key is bound as text whatever its type. A null key stays null rather than becoming an
    // empty text, and in SQL an = against NULL matches no row.
    q.setParam("chave", chave.isNull() ? QVariant(QMetaType::fromType<QString>())
                                       : QVariant(chave.toString()));
    q.Open();
    if (q.IsEmpty()) return {};
    return q.valor(q.campos().first());
}

double proximoSequencial(const QString& nomeSequencia) {
    const QString nome = nomeSequencia.trimmed();
    const QString naoExiste = "Sequence " + nome + " não existe!";
    try {
        db::TQuery q(kAlias, {}, "SELECT nextval(:nome) AS SEQUENCIAL");
        q.setParam("nome", nome);
        q.Open();
        // Thrown inside the try on purpose or not, this error lands in the Erro handler below,
        // which recognises its text and throws it again unchanged.
        if (q.IsEmpty() || q.isNull("SEQUENCIAL")) throw Erro(naoExiste);
        return q.asFloat("SEQUENCIAL");
    } catch (const ConexaoPerdida&) {
        throw;  // a lock, a full disk or a lost link: the caller resumes once it passes
    } catch (const Erro& e) {
        // Only a sequence the database does not know is missing; any other failure says its own.
        if (e.mensagem() == naoExiste || e.mensagem().contains("does not exist"))
            throw Erro(naoExiste);
        throw ErroBancoDados("Sequence " + nome + ": " + e.mensagem());
    }
}

void registrarUsoLayout(const QString& alias, double idLayout) {
    db::TQuery q(alias, {}, "SELECT setar_data_utilizacao(:ID_LAYOUT_EXP)");
    q.setParam("ID_LAYOUT_EXP", idLayout);
    q.ExecSQL();
}

// Reads each two digits as a byte and each two bytes as a UTF-16 unit, low byte first: "41004200"
// gives 41 00 42 00, the text "AB". A leftover digit or byte is dropped.
QString hexParaTexto(const QString& h) {
    QByteArray buffer;
    buffer.reserve(h.size() / 2);
    for (int i = 0; i + 1 < h.size(); i += 2) {
        bool ok = false;
        const int byte = h.mid(i, 2).toInt(&ok, 16);
        if (!ok) break;  // decoding stops; the text is built from what was decoded
        buffer.append(char(byte));
    }
    QString texto;
    for (int i = 0; i + 1 < buffer.size(); i += 2)
        texto += QChar(char16_t(uchar(buffer[i]) | (uchar(buffer[i + 1]) << 8)));
    return texto;
}

void organizarToolBar(QWidget* barra) {
    QList<QWidget*> controles;
    int maiorTag = -1;
    for (QObject* o : barra->children())
        if (auto* w = qobject_cast<QWidget*>(o)) {
            controles << w;
            if (w->property("tag").isValid())
                maiorTag = std::max(maiorTag, w->property("tag").toInt());
        }
    // Every tag up to the highest one takes its turn, so that a bar of four controls tagged
    // 0, 2, 3 and 4 still places the last one.
    const int ultima = std::max(int(controles.size()) - 1, maiorTag);
    int posicao = 0;
    for (int tag = 0; tag <= ultima; ++tag) {
        for (QWidget* w : controles) {
            if (!w->property("tag").isValid() || w->property("tag").toInt() != tag) continue;
            // A hidden control uses up its tag but no space: with widths 70, 90 and 70 and the
            // middle one hidden, the others go to 0 and 70. isHidden is also right before the bar
            // itself is shown, when isVisible would be false.
            if (!w->isHidden()) {
                w->move(posicao, w->y());
                posicao += w->width();
            }
            // One control per tag: a second one with the same tag is not moved.
            break;
        }
    }
}

}  // namespace pesagem

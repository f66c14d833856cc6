/*
 * Prints numbers and dates as Oracle's TO_CHAR does, driven by a table of format elements kept in
 * a program resource. Both formatters cut the model into tokens against that table, so another
 * spelling of a known kind needs only a table line, while a new kind needs code in the formatter
 * too. Numbers stay decimal text throughout, which keeps binary rounding out of the result. The
 * same table yields the SQL that fills a database's copy.
 */
#include "texto_oracle.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>

#include "backend.h"
#include "erros.h"

namespace pesagem::db {

namespace {

struct Token {
    QString tipo;       // element kind, or "literal"
    QString argumento;  // element argument, or the literal text
    QString elemento;   // the element as written in the table
};

// A line holds four columns parted by blanks, and # starts a comment, so no column can be empty or
// contain a blank or a #.
QList<ElementoFormato> lerTabela() {
    inicializarRecursosDb();
    QFile f(":/pesagem/db/formato_oracle.txt");
    if (!f.open(QIODevice::ReadOnly)) throw Erro("Tabela de formatos Oracle ausente do programa");
    QList<ElementoFormato> l;
    for (const QString& linha : QString::fromUtf8(f.readAll()).split('\n')) {
        const QString t = linha.section('#', 0, 0).simplified();
        if (t.isEmpty()) continue;
        const QStringList p = t.split(' ');
        if (p.size() != 4) throw Erro("Linha inválida na tabela de formatos Oracle: " + linha);
        l << ElementoFormato{p[0], p[1].toUpper(), p[2], p[3]};
    }
    // tokens takes the first element that fits, so a longer one has to come before a shorter one
    // that begins it; otherwise HH would match inside HH24 and leave 24 behind.
    std::stable_sort(l.begin(), l.end(), [](const ElementoFormato& a, const ElementoFormato& b) {
        return a.elemento.size() > b.elemento.size();
    });
    return l;
}

// Walks the model from left to right, ignoring case. A number model must consist of elements
// alone; a date model may also hold quoted text and punctuation, returned as literals.
QList<Token> tokens(const QString& modelo, const QString& formato) {
    const bool data = modelo == QLatin1String("data");
    QList<Token> r;
    int i = 0;
    while (i < formato.size()) {
        if (data && formato[i] == '"') {
            // A quote without its partner runs to the end of the model; fim + 1 then lies past it
            // and ends the loop.
            int fim = formato.indexOf('"', i + 1);
            if (fim < 0) fim = formato.size();
            r << Token{"literal", formato.mid(i + 1, fim - i - 1), {}};
            i = fim + 1;
            continue;
        }
        bool achou = false;
        for (const ElementoFormato& e : elementosFormatoOracle()) {
            if (e.modelo != modelo || formato.mid(i, e.elemento.size()).toUpper() != e.elemento)
                continue;
            r << Token{e.tipo, e.argumento, e.elemento};
            i += e.elemento.size();
            achou = true;
            break;
        }
        if (achou) continue;
        if (!data || formato[i].isLetterOrNumber())
            throw Erro(data ? "ORA-01821: date format not recognized"
                            : "ORA-01481: invalid number format model");
        r << Token{"literal", QString(formato[i]), {}};
        ++i;
    }
    return r;
}

// Rounds the decimal text of a non-negative number to casas decimals, half away from zero.
// Returns the integer digits (empty for zero) and exactly casas fraction digits.
void arredondar(const QString& numero, int casas, QString& inteiros, QString& fracao) {
    QString inteira = numero.section('.', 0, 0), frac = numero.section('.', 1);
    frac = frac.leftJustified(casas + 1, '0');
    const bool sobe = frac[casas] >= '5';
    // Integer and fraction digits are joined so that a carry crosses the decimal point: 99.95 with
    // one decimal gives 999, then 1000, split again into 100 and 0.
    QString digitos = inteira + frac.left(casas);
    if (sobe) {
        int k = digitos.size() - 1;
        while (k >= 0 && digitos[k] == '9') digitos[k--] = '0';
        if (k < 0)
            digitos.prepend('1');
        else
            digitos[k] = QChar(digitos[k].unicode() + 1);
    }
    inteiros = digitos.left(digitos.size() - casas);
    fracao = digitos.right(casas);
    while (inteiros.startsWith('0')) inteiros.remove(0, 1);
}

// The decimal and group characters of an NLS_NUMERIC_CHARACTERS text; "." and "," without one.
void caracteresNls(const QString& nls, QChar& decimal, QChar& grupo) {
    decimal = '.';
    grupo = ',';
    if (nls.trimmed().isEmpty()) return;
    // The first character is the decimal mark, the second the group mark: ',.' prints 1.234,5.
    static const QRegularExpression re("^\\s*NLS_NUMERIC_CHARACTERS\\s*=\\s*'?(.)(.)'?\\s*$",
                                       QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(nls);
    if (!m.hasMatch()) throw Erro("ORA-12702: invalid NLS parameter string used in SQL function");
    decimal = m.captured(1)[0];
    grupo = m.captured(2)[0];
}

}  // namespace

const QList<ElementoFormato>& elementosFormatoOracle() {
    // Built on the first call; if lerTabela throws, the next call tries again.
    static const QList<ElementoFormato> tabela = lerTabela();
    return tabela;
}

// The 'f' form has no exponent, which arredondar could not read.
QString decimalDe(double valor) {
    return QString::number(valor, 'f', QLocale::FloatingPointShortest);
}

std::optional<QDateTime> lerDataTexto(const QString& texto) {
    static const QRegularExpression re(
        "^(\\d{4})-(\\d{2})-(\\d{2})(?:[ T](\\d{2}):(\\d{2})(?::(\\d{2}))?(?:\\.\\d+)?)?$");
    const auto m = re.match(texto.trimmed());
    if (!m.hasMatch()) return std::nullopt;
    const QDate d(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    // Groups that did not take part convert to 0, so a date alone means midnight. Fractions of a
    // second are dropped.
    const QTime t(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
    if (!d.isValid() || !t.isValid()) return std::nullopt;
    return QDateTime(d, t);
}

// Checks and measures the model, rounds the number to its decimals, fills the positions from left
// to right and puts the sign in last. 1234 in 999,999 gives three blanks and 1,234: seven
// characters for the model, one for the sign.
std::optional<QString> toCharNumero(const QString& numero, const QString& formato,
                                    const QString& nls) {
    if (formato.isEmpty()) return std::nullopt;
    QChar dc, gc;
    caracteresNls(nls, dc, gc);
    bool fm = false, aposDecimal = false;
    int largura = 1;  // the sign position
    QList<Token> corpo;
    for (const Token& t : tokens("numero", formato)) {
        if (t.tipo == "modo") {
            fm = true;
            continue;
        }
        if (t.tipo == "decimal") {
            if (aposDecimal) throw Erro("ORA-01481: invalid number format model");
            aposDecimal = true;
        } else if (t.tipo == "grupo" && aposDecimal) {
            throw Erro("ORA-01481: invalid number format model");
        }
        largura += t.elemento.size();
        corpo << t;
    }
    int ni = 0, nf = 0;
    aposDecimal = false;
    for (const Token& t : corpo) {
        if (t.tipo == "decimal") aposDecimal = true;
        if (t.tipo == "digito" || t.tipo == "zero") (aposDecimal ? nf : ni)++;
    }
    const QString n = numero.trimmed();
    const bool negativo = n.startsWith('-');
    QString inteiros, fracao;
    arredondar(negativo || n.startsWith('+') ? n.mid(1) : n, nf, inteiros, fracao);
    // Tested after rounding, since a carry can add a digit: 999.5 in 999 becomes 1000 and prints
    // ####.
    if (inteiros.size() > ni) return QString(largura, '#');
    // Leading positions are blank up to the first digit or the first 0 of the model.
    int inicio = ni - int(inteiros.size());
    int k = 0;
    for (const Token& t : corpo) {
        if (t.tipo == "decimal") break;
        // 5 in 0999 would start at position 3, but the 0 at position 0 pulls the start there:
        // 0005.
        if (t.tipo == "zero") {
            inicio = std::min(inicio, k);
            break;
        }
        if (t.tipo == "digito") ++k;
    }
    // Zero in a model of 9s without decimals still shows one 0, in the last position.
    if (inteiros.isEmpty() && nf == 0 && inicio >= ni && ni > 0) inicio = ni - 1;
    // FM drops the trailing zeros that 9 positions after the decimal would show.
    int ultimaFracao = nf;
    if (fm) {
        int j = nf - 1;
        // 1.5 in FM999.99 has the fraction 50: the search drops the 0, stops at the 5 and keeps
        // one decimal.
        for (int p = corpo.size() - 1; p >= 0 && j >= 0; --p) {
            const Token& t = corpo[p];
            if (t.tipo != "digito" && t.tipo != "zero") continue;
            if (t.tipo != "digito" || fracao[j] != '0') break;
            ultimaFracao = j--;
        }
    }
    QString texto;
    int posInteira = 0, posFracao = 0;
    aposDecimal = false;
    for (const Token& t : corpo) {
        if (t.tipo == "decimal") {
            aposDecimal = true;
            texto += t.argumento == "nls" ? dc : QChar('.');
        } else if (t.tipo == "grupo") {
            // A group mark needs a printed digit before it; in the blank part a blank keeps the
            // width.
            texto += posInteira > inicio ? (t.argumento == "nls" ? gc : QChar(',')) : QChar(' ');
        } else if (aposDecimal) {
            if (posFracao < ultimaFracao) texto += fracao[posFracao];
            ++posFracao;
        } else {
            // d is the index into inteiros; it is negative where a shown position lies left of the
            // number's own digits, and 0 is printed there.
            const int d = posInteira - (ni - int(inteiros.size()));
            texto += posInteira < inicio ? QChar(' ') : d >= 0 ? inteiros[d] : QChar('0');
            ++posInteira;
        }
    }
    // A negative number that rounds to zero loses its minus sign, as -0.004 does in 999.99.
    const bool zero = inteiros.isEmpty() && !fracao.contains(QRegularExpression("[1-9]"));
    int brancos = 0;
    while (brancos < texto.size() && texto[brancos] == ' ') ++brancos;
    const QString sinal = negativo && !zero ? QStringLiteral("-") : QStringLiteral(" ");
    texto = QString(brancos, ' ') + sinal + texto.mid(brancos);
    if (!fm) return texto;
    texto = texto.trimmed();
    // Zero in FM999.99 leaves only the decimal mark, which becomes "0." here.
    if (!texto.contains(QRegularExpression("[0-9]"))) texto.prepend('0');
    return texto;
}

std::optional<QString> toCharData(const QDateTime& data, const QString& formato) {
    if (formato.isEmpty() || !data.isValid()) return std::nullopt;
    bool fm = false;
    QString r;
    const QDate d = data.date();
    const QTime h = data.time();
    for (const Token& t : tokens("data", formato)) {
        if (t.tipo == "literal") {
            r += t.argumento;
            continue;
        }
        if (t.tipo == "modo") {
            // In a date model FM is a switch: a second one brings the padding back.
            fm = !fm;
            continue;
        }
        int v = 0;
        if (t.tipo == "ano")
            v = d.year();
        else if (t.tipo == "ano2")
            v = d.year() % 100;
        else if (t.tipo == "mes")
            v = d.month();
        else if (t.tipo == "dia")
            v = d.day();
        else if (t.tipo == "hora")
            v = h.hour();
        else if (t.tipo == "hora12")
            v = h.hour() % 12 == 0 ? 12 : h.hour() % 12;
        else if (t.tipo == "minuto")
            v = h.minute();
        else if (t.tipo == "segundo")
            v = h.second();
        // Month 3 with a width of 2 gives 03, and under FM just 3.
        r += QString::number(v).rightJustified(fm ? 0 : t.argumento.toInt(), '0');
    }
    return r;
}

std::optional<QString> rpad(const QString& texto, qint64 tamanho, const QString& preenchimento) {
    if (texto.isEmpty() || tamanho < 1 || preenchimento.isEmpty()) return std::nullopt;
    if (texto.size() >= tamanho) return texto.left(int(tamanho));
    // Whole fills are added, then the surplus is cut: "ab" to 5 with "xy" gives "abxyx". An empty
    // fill would never end the loop, hence the test above.
    QString r = texto;
    while (r.size() < tamanho) r += preenchimento;
    return r.left(int(tamanho));
}

// The delete comes first, so running the statements again leaves the same rows. These carry no
// rank: a reader of the copy has to put the longest elements first itself.
QStringList instrucoesFormatoOracle(const QString& tabela) {
    auto literal = [](QString t) { return '\'' + t.replace('\'', "''") + '\''; };
    QStringList l{"DELETE FROM " + tabela};
    for (const ElementoFormato& e : elementosFormatoOracle())
        l << "INSERT INTO " + tabela + " (modelo, elemento, tipo, argumento) VALUES (" +
                 literal(e.modelo) + ", " + literal(e.elemento) + ", " + literal(e.tipo) + ", " +
                 literal(e.argumento) + ")";
    return l;
}

}  // namespace pesagem::db

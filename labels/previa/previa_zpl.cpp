/*
 * Interprets ZPL text and paints each ^XA to ^XZ format on a canvas of its own. comandos() splits
 * the text into commands, and desenharZpl() applies them in order to one Estado per format. A data
 * command makes Desenhista draw the field at once with the state gathered so far, so the commands
 * that shape a field must come before its data; ^FS then resets the per-field part. What cannot be
 * drawn is collected in a set shared by all formats. The canvases are cropped and stacked into one
 * image, which comLegenda() frames with a title and that list.
 */
#include "previa_zpl.h"

#include <zint.h>

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QSet>
#include <algorithm>
#include <memory>

#include "codigo128_zpl.h"

namespace pesagem {

namespace {

// One encoded symbol, indexed modulos[row][column] with true for a dark module. When erro is set,
// the sizes stay 0 and modulos is empty, so callers must test erro before they index a row.
struct Simbolo {
    int largura = 0;  // modules
    int linhas = 0;
    std::vector<std::vector<bool>> modulos;
    QString erro;
};

// The modules libzint encodes for the data; an empty symbol with the reason when it refuses.
Simbolo codificar(int simbologia, const QByteArray& dados, int opcao1 = -1) {
    // The deleter releases the libzint symbol on both the error and the normal return.
    std::unique_ptr<zint_symbol, void (*)(zint_symbol*)> s(ZBarcode_Create(), ZBarcode_Delete);
    s->symbology = simbologia;
    // The default of -1 leaves libzint's own setting for option_1; the QR code passes its error
    // correction level here.
    if (opcao1 > 0) s->option_1 = opcao1;
    Simbolo r;
    const int rc = ZBarcode_Encode(
        s.get(), reinterpret_cast<const unsigned char*>(dados.constData()), int(dados.size()));
    // libzint's warnings are numbered below ZINT_ERROR, so a symbol encoded with a warning is
    // still drawn.
    if (rc >= ZINT_ERROR) {
        r.erro = QString::fromLatin1(s->errtxt);
        return r;
    }
    r.largura = s->width;
    r.linhas = s->rows;
    for (int y = 0; y < s->rows; ++y) {
        std::vector<bool> linha(size_t(s->width));
        // Modules are packed eight to a byte, lowest bit first: column 10 is bit 2 of byte 1.
        for (int x = 0; x < s->width; ++x)
            linha[size_t(x)] = (s->encoded_data[y][x >> 3] >> (x & 7)) & 1;
        r.modulos.push_back(std::move(linha));
    }
    return r;
}

struct Fonte {
    int altura = 30, largura = 0;  // dots; width 0 = as the height says
    QChar orientacao = 'N';
};

// Everything the commands of a format have set so far. ^FS clears codigo, bloco, hexa, temFonte
// and linhaBase; the home position, the ^CF font, the ^BY values and the rest last until they are
// set again or the format ends.
struct Estado {
    int casaX = 0, casaY = 0;  // ^LH
    int x = 0, y = 0;          // ^FO / ^FT
    bool linhaBase = false;    // ^FT: y is the baseline
    Fonte fontePadrao, fonte;  // ^CF, ^A
    bool temFonte = false;
    int blocoLargura = 0, blocoLinhas = 1, blocoEspaco = 0;  // ^FB
    QChar blocoAlinhamento = 'L';
    bool bloco = false;
    int moduloLargura = 2, barraAltura = 10;  // ^BY
    QString codigo;                           // "BC", "BE", "BQ" or empty for text
    QStringList codigoParams;
    bool hexa = false;  // ^FH
    QChar indicadorHexa = '_';
    int largura = 0, comprimento = 0;  // ^PW, ^LL
};

QStringList parametros(const QString& texto) { return texto.split(','); }

// A parameter that is missing, blank or not a whole number gives padrao, so "50," read as a
// position yields 50 and then the default.
int inteiro(const QStringList& p, int i, int padrao) {
    bool ok = false;
    const int v = i < p.size() ? p[i].trimmed().toInt(&ok) : 0;
    return ok ? v : padrao;
}

QChar letra(const QStringList& p, int i, QChar padrao) {
    return i < p.size() && !p[i].trimmed().isEmpty() ? p[i].trimmed()[0].toUpper() : padrao;
}

QString decodificarHexa(const QString& dados, QChar indicador) {
    QByteArray r;
    // Escapes are replaced at the UTF-8 byte level, so that two in a row can form one character:
    // _C3_A9 becomes é.
    const QByteArray u = dados.toUtf8();
    for (qsizetype i = 0; i < u.size(); ++i) {
        if (u[i] == char(indicador.unicode()) && i + 2 < u.size() + 0 + 1) {
            bool ok = false;
            const int v = u.mid(i + 1, 2).toInt(&ok, 16);
            // When the digits after the indicator are not hexadecimal, the indicator falls through
            // to be copied as ordinary text.
            if (ok) {
                r += char(v);
                i += 2;
                continue;
            }
        }
        r += u[i];
    }
    return QString::fromUtf8(r);
}

// Draws the fields of one format and keeps the area they cover, which desenharZpl() needs when the
// format gives no ^PW or ^LL. The painter and the set of undrawn items belong to the caller and
// must outlive it.
class Desenhista {
public:
    Desenhista(QPainter& p, QSet<QString>& nao) : p_(p), nao_(nao) {}

    void campo(Estado& e, const QString& dadosBrutos) {
        const QString dados = e.hexa ? decodificarHexa(dadosBrutos, e.indicadorHexa) : dadosBrutos;
        const int x = e.casaX + e.x, y = e.casaY + e.y;
        if (e.codigo == "BC" || e.codigo == "BE")
            linear(e, x, y, dados);
        else if (e.codigo == "BQ")
            qr(e, x, y, dados);
        else
            texto(e, x, y, dados);
        // The origin counts as covered even when the bar code was refused and nothing was painted.
        extremos_ = extremos_.united(QRect(x, y, 1, 1));
    }
    QRect extremos() const { return extremos_; }

private:
    QFont fonteDe(const Fonte& f) const {
        QFont q(QStringLiteral("DejaVu Sans"));
        q.setBold(true);
        q.setPixelSize(std::max(4, f.altura));
        // ZPL's font 0 is a bold condensed face: DejaVu Sans Bold at 70 % of its width sets a
        // line as wide as the printer's (and the reference renderer's) within a few per cent.
        const double largura = f.largura > 0 ? f.largura : f.altura;
        // The stretch is a percentage: height 30 with width 0 gives 70, and height 40 with width
        // 20 gives about 35. The clamp keeps extreme ratios readable.
        q.setStretch(std::clamp(int(100.0 * largura / std::max(1, f.altura) * 0.7), 25, 400));
        q.setStyleStrategy(QFont::NoAntialias);
        return q;
    }

    // The interpretation line under (or over) a bar code: sized by the module width, a little
    // wider than the text face, as the printer's line of digits is.
    QFont fonteLegenda(int modulo) const {
        QFont q(QStringLiteral("DejaVu Sans"));
        q.setBold(true);
        q.setPixelSize(std::max(10, modulo * 10));
        q.setStretch(85);
        q.setStyleStrategy(QFont::NoAntialias);
        return q;
    }

    // Turns the painter so that a field of w x h drawn at 0,0 lands with its rotated box's top
    // left corner at the field origin, as the printer places rotated fields.
    void girar(QChar o, int x, int y, int w, int h) {
        // In local coordinates the field runs right and down from 0,0. Turned by 90 degrees it
        // runs down and to the left, so 'R' starts h to the right: a 200 x 30 field then fills x
        // to x + 30 and y to y + 200.
        if (o == 'R')
            p_.translate(x + h, y);
        else if (o == 'I')
            p_.translate(x + w, y + h);
        else if (o == 'B')
            p_.translate(x, y + w);
        else
            p_.translate(x, y);
        // The rotation must follow the translation, or the offsets above would be applied along
        // the turned axes. The painter stays turned, so callers wrap this in save() and restore().
        if (o == 'R')
            p_.rotate(90);
        else if (o == 'I')
            p_.rotate(180);
        else if (o == 'B')
            p_.rotate(270);
    }

    void texto(const Estado& e, int x, int y, const QString& dados) {
        // ^CF sets only height and width, so text in the default font is unrotated.
        const Fonte f = e.temFonte ? e.fonte : e.fontePadrao;
        const QFont fonte = fonteDe(f);
        const QFontMetrics m(fonte);
        p_.save();
        p_.setFont(fonte);
        p_.setPen(Qt::black);
        QStringList linhas;
        if (e.bloco) {
            // Inside a block, \& is a forced line break; each resulting paragraph is then wrapped
            // on its own.
            for (const QString& paragrafo : QString(dados).replace("\\&", "\n").split('\n')) {
                QString atual;
                for (const QString& palavra : paragrafo.split(' ')) {
                    const QString tentativa = atual.isEmpty() ? palavra : atual + ' ' + palavra;
                    // A line is closed only if it already holds something, so a word wider than
                    // the block gets a line to itself and is not split.
                    if (!atual.isEmpty() && m.horizontalAdvance(tentativa) > e.blocoLargura) {
                        linhas << atual;
                        atual = palavra;
                    } else {
                        atual = tentativa;
                    }
                }
                linhas << atual;
            }
            // Lines beyond the block's count overwrite its last line, as the printer does.
            while (linhas.size() > std::max(1, e.blocoLinhas)) {
                // With four lines A, B, C, D and a count of 2, the list becomes A, B, D and then
                // A, D. The minimum of 1 in the condition guarantees that there is a line before
                // the last.
                linhas[linhas.size() - 2] = linhas.last();
                linhas.removeLast();
            }
        } else {
            linhas << dados;
        }
        // Lines advance by the nominal font height, not the font's own line height: height 30 with
        // block spacing 5 gives a step of 35, and three lines take 105 dots.
        const int passo = f.altura + (e.bloco ? e.blocoEspaco : 0);
        // The block width is the starting point, but a line that overflows it widens the field,
        // and with it the box used for rotation.
        int larguraCampo = e.bloco ? e.blocoLargura : 0;
        for (const QString& l : linhas)
            larguraCampo = std::max(larguraCampo, m.horizontalAdvance(l));
        const int alturaCampo = passo * int(linhas.size());
        // With ^FT the origin is already the baseline, so unrotated text needs no box; it is drawn
        // at local 0 and rises above y.
        if (e.linhaBase && !e.bloco && f.orientacao == 'N')
            girar('N', x, y, 0, 0);
        else
            girar(f.orientacao, x, y, larguraCampo, alturaCampo);
        for (int i = 0; i < linhas.size(); ++i) {
            int dx = 0;
            // In a block 200 wide, a line of 80 is shifted 60 when centred and 120 when
            // right-aligned; other letters leave it at the left edge.
            if (e.bloco && e.blocoAlinhamento == 'C')
                dx = (e.blocoLargura - m.horizontalAdvance(linhas[i])) / 2;
            else if (e.bloco && e.blocoAlinhamento == 'R')
                dx = e.blocoLargura - m.horizontalAdvance(linhas[i]);
            // Scales the ascent from the font's line height to the nominal one: ascent 28 in a
            // line height of 35 becomes 24 for height 30, which places the text within its step.
            const int base =
                e.linhaBase && !e.bloco ? 0 : m.ascent() * f.altura / std::max(1, m.height());
            p_.drawText(dx, base + i * passo, linhas[i]);
        }
        p_.restore();
        marcar(QRect(x, e.linhaBase ? y - f.altura : y, larguraCampo, alturaCampo), f.orientacao);
    }

    // Takes the box in label coordinates with its unrotated size; quarter turns swap width and
    // height, while the corner stays put because girar() places the turned box there.
    void marcar(QRect r, QChar o) {
        if (o == 'R' || o == 'B') r.setSize(r.size().transposed());
        extremos_ = extremos_.united(r);
    }

    void linear(const Estado& e, int x, int y, const QString& dados) {
        const bool ean = e.codigo == "BE";
        // A bar code without an orientation letter takes the one from the field's ^A, if there was
        // one; a missing height falls back to ^BY's.
        const QChar o = letra(e.codigoParams, 0, e.temFonte ? e.fonte.orientacao : 'N');
        const int altura = inteiro(e.codigoParams, 1, e.barraAltura);
        const bool legenda = letra(e.codigoParams, 2, 'Y') == 'Y';
        const bool acima = letra(e.codigoParams, 3, 'N') == 'Y';
        std::vector<bool> modulos;
        QString texto;
        if (ean) {
            // The printer takes 12 digits and adds the check digit itself.
            const Simbolo s = codificar(BARCODE_EANX, dados.left(12).toLatin1());
            // Data that libzint refuses is reported with its reason, and the field is left blank.
            if (!s.erro.isEmpty()) {
                nao_.insert(QStringLiteral("^%1 (%2: %3)").arg(e.codigo, dados, s.erro));
                return;
            }
            modulos = s.modulos[0];
            texto = dados.left(12).rightJustified(12, '0');
            int soma = 0;
            // Weights alternate 1 and 3 from the left. For 123456789012 the sum is 92, so the
            // check digit is 8; the outer remainder turns 10 into 0 when the sum ends in 0.
            for (int i = 0; i < texto.size(); ++i) soma += texto[i].digitValue() * (i % 2 ? 3 : 1);
            texto += QString::number((10 - soma % 10) % 10);
        } else {
            const QChar modo = letra(e.codigoParams, 5, 'N');
            const Codigo128Zpl c = codificarCodigo128Zpl(dados.toLatin1(), modo);
            // Left-out characters do not stop the drawing: the rest of the symbol appears and the
            // characters are listed.
            if (!c.ignorado.isEmpty())
                nao_.insert(
                    QStringLiteral("^BC (%1: \"%2\")")
                        .arg(QCoreApplication::translate("pesagem::PreviaZpl", "fora do código"),
                             c.ignorado));
            // The extra check digit that mode N can ask for is only reported; the symbol is drawn
            // without it.
            if (modo == 'N' && letra(e.codigoParams, 4, 'N') == 'Y')
                nao_.insert(QStringLiteral("^BC (%1)")
                                .arg(QCoreApplication::translate("pesagem::PreviaZpl",
                                                                 "dígito verificador UCC")));
            modulos = c.modulos();
            texto = c.legenda;
        }
        const int w = e.moduloLargura;
        const int largura = int(modulos.size()) * w;
        const QFont fonte = fonteLegenda(w);
        const QFontMetrics m(fonte);
        const int alturaLegenda = legenda ? m.height() : 0;
        // The rotated box includes the interpretation line, so bars and digits turn together as
        // one field.
        const int alturaTotal = altura + alturaLegenda;
        p_.save();
        girar(o, x, y, largura, alturaTotal);
        // A line printed above pushes the bars down by its height.
        const int yBarras = legenda && acima ? alturaLegenda : 0;
        for (size_t i = 0; i < modulos.size(); ++i)
            if (modulos[i]) p_.fillRect(int(i) * w, yBarras, w, altura, Qt::black);
        int esquerda = 0;  // an EAN-13's first digit stands left of its bars
        if (legenda) {
            p_.setFont(fonte);
            p_.setPen(Qt::black);
            const int base = acima ? m.ascent() : altura + m.ascent();
            // An EAN-13 is 3 + 42 + 5 + 42 + 3 = 95 modules with 13 digits; other sizes, and a
            // line above the bars, take the plain centred text.
            if (ean && !acima && modulos.size() == 95 && texto.size() == 13) {
                // As on retail labels: the guard bars run down between the digit groups, each
                // half of the digits under its own bars, the first digit left of the symbol.
                for (const auto& [de, ate] : {std::pair{0, 3}, {45, 50}, {92, 95}})
                    for (int i = de; i < ate; ++i)
                        if (modulos[size_t(i)])
                            p_.fillRect(i * w, altura, w, m.ascent() / 2, Qt::black);
                // The first digit is drawn at a negative local x, one module clear of the bars;
                // esquerda is kept so that the marked area covers it.
                esquerda = m.horizontalAdvance(texto.left(1)) + w;
                p_.drawText(-esquerda, base, texto.left(1));
                // Each half holds six digits over 42 modules, starting at modules 3 and 50. With 2
                // dots a module that is 84 dots, so a group 70 wide starts 7 dots in.
                for (const auto& [inicio, metade] :
                     {std::pair{3, texto.mid(1, 6)}, {50, texto.mid(7)}})
                    p_.drawText(inicio * w + (42 * w - m.horizontalAdvance(metade)) / 2, base,
                                metade);
            } else {
                p_.drawText((largura - m.horizontalAdvance(texto)) / 2, base, texto);
            }
        }
        p_.restore();
        marcar(QRect(x - esquerda, y, largura + esquerda, alturaTotal), o);
    }

    void qr(const Estado& e, int x, int y, const QString& dados) {
        // "QA,data": error correction H/Q/M/L, input mode, then the data; in manual mode (M)
        // the data starts with its character mode: N, A, K, or B and a 4-digit byte count.
        const int virgula = int(dados.indexOf(','));
        // Without a comma, or with nothing before it, there is no level to read: Q is assumed, and
        // in the first case the whole text is the content.
        const QChar nivel = virgula >= 1 ? dados[0].toUpper() : QChar('Q');
        QString conteudo = virgula >= 0 ? dados.mid(virgula + 1) : dados;
        // Manual mode drops the character mode, and for B also the four digits of the count:
        // "HM,B0005hello" encodes hello, and "HM,N123" encodes 123.
        if (virgula >= 2 && dados[1].toUpper() == 'M' && !conteudo.isEmpty())
            conteudo = conteudo.mid(conteudo[0].toUpper() == 'B' ? 5 : 1);
        // libzint numbers the levels 1 to 4 for L, M, Q and H; an unknown letter is treated as Q.
        const int ecc = nivel == 'L' ? 1 : nivel == 'M' ? 2 : nivel == 'H' ? 4 : 3;
        const int ampliacao = std::clamp(inteiro(e.codigoParams, 2, 3), 1, 100);
        const Simbolo s = codificar(BARCODE_QRCODE, conteudo.toUtf8(), ecc);
        if (!s.erro.isEmpty()) {
            nao_.insert(QStringLiteral("^BQ (%1)").arg(s.erro));
            return;
        }
        // The printer draws a QR code 10 dots below the field origin.
        const int topo = y + 10;
        for (int r = 0; r < s.linhas; ++r)
            for (int c = 0; c < s.largura; ++c)
                if (s.modulos[size_t(r)][size_t(c)])
                    p_.fillRect(x + c * ampliacao, topo + r * ampliacao, ampliacao, ampliacao,
                                Qt::black);
        // Painted directly in label coordinates, with no rotation: 21 modules at magnification 3
        // cover 63 dots from topo down.
        extremos_ = extremos_.united(QRect(x, topo, s.largura * ampliacao, s.linhas * ampliacao));
    }

    QPainter& p_;
    QSet<QString>& nao_;
    QRect extremos_;
};

struct Comando {
    QString nome;     // "FO", "A0", "FD" ...
    QString prefixo;  // "^" or "~"
    QString param;
};

// The commands of one text, each with its parameter text (^FD's data runs to the next ^FS).
QList<Comando> comandos(const QString& zpl) {
    QList<Comando> r;
    qsizetype i = 0;
    while (i < zpl.size()) {
        const QChar c = zpl[i];
        // Line breaks and other text between commands are skipped, as is a prefix that ends the
        // text with no name after it.
        if ((c != '^' && c != '~') || i + 2 >= zpl.size() + 1) {
            ++i;
            continue;
        }
        Comando k;
        k.prefixo = c;
        // Names are exactly two characters, so ^A0N,30 splits into A0 and "N,30", with the
        // orientation left in the parameters.
        k.nome = zpl.mid(i + 1, 2).toUpper();
        qsizetype fim;
        if (k.nome == "FD" || k.nome == "FV") {
            fim = zpl.indexOf("^FS", i + 3, Qt::CaseInsensitive);
            // Data with no closing ^FS runs to the end of the text.
            if (fim < 0) fim = zpl.size();
        } else {
            fim = i + 3;
            while (fim < zpl.size() && zpl[fim] != '^' && zpl[fim] != '~') ++fim;
        }
        k.param = zpl.mid(i + 3, fim - i - 3);
        // Trimming removes the line breaks between commands, but spaces in field data are part of
        // what is printed.
        if (k.nome != "FD" && k.nome != "FV") k.param = k.param.trimmed();
        r << k;
        // Scanning resumes at the next prefix, so the ^FS that closes the data becomes a command
        // of its own and resets the field.
        i = fim;
    }
    return r;
}

struct Etiqueta {
    QImage imagem;
};

}  // namespace

// Returns one image with all the formats of the text stacked, and the sorted list of what was not
// drawn. Text without an ^XA gives a 1 x 1 image and zero labels.
PreviaZpl desenharZpl(const QString& zpl) {
    PreviaZpl r;
    QSet<QString> nao;
    QList<QImage> imagens;
    const QList<Comando> todos = comandos(zpl);
    // Each format drawn on a generous canvas, then cut to its ^PW x ^LL (or to what was drawn).
    int i = 0;
    while (i < todos.size()) {
        // Commands outside a format are not carried out, only listed as not drawn; a stray
        // one-character name is ignored.
        while (i < todos.size() && todos[i].nome != "XA") {
            if (todos[i].nome.trimmed().size() == 2) nao.insert(todos[i].prefixo + todos[i].nome);
            ++i;
        }
        if (i >= todos.size()) break;
        ++i;
        QImage tela(4000, 4000, QImage::Format_RGB32);
        tela.fill(Qt::white);
        QPainter p(&tela);
        Desenhista d(p, nao);
        // A new state for each format: fonts, home position and sizes do not carry over from the
        // label before.
        Estado e;
        for (; i < todos.size() && todos[i].nome != "XZ"; ++i) {
            const Comando& k = todos[i];
            const QStringList ps = parametros(k.param);
            const QString& n = k.nome;
            if (k.prefixo == "^" && n.startsWith('A') && n != "A@" && n.size() == 2) {
                e.fonte.orientacao = letra(QStringList{k.param.left(1)}, 0, 'N');
                // The orientation is the first character, with or without a comma after it:
                // "N,30,25" leaves "30" and "25", height and width. The font letter itself does
                // not change the typeface drawn.
                const QStringList fp =
                    parametros(k.param.mid(1).remove(0, k.param.mid(1).startsWith(',') ? 1 : 0));
                e.fonte.altura = inteiro(fp, 0, e.fontePadrao.altura);
                e.fonte.largura = inteiro(fp, 1, 0);
                e.temFonte = true;
            } else if (n == "CF") {
                // Parameter 0 is the font name, which is not used, so height and width are read
                // from 1 and 2.
                e.fontePadrao.altura = inteiro(ps, 1, e.fontePadrao.altura);
                e.fontePadrao.largura = inteiro(ps, 2, 0);
            } else if (n == "FO" || n == "FT") {
                e.x = inteiro(ps, 0, 0);
                e.y = inteiro(ps, 1, 0);
                e.linhaBase = n == "FT";
            } else if (n == "LH") {
                e.casaX = inteiro(ps, 0, 0);
                e.casaY = inteiro(ps, 1, 0);
            } else if (n == "FB") {
                e.bloco = true;
                e.blocoLargura = inteiro(ps, 0, 0);
                e.blocoLinhas = inteiro(ps, 1, 1);
                e.blocoEspaco = inteiro(ps, 2, 0);
                e.blocoAlinhamento = letra(ps, 3, 'L');
            } else if (n == "BY") {
                // A module of at least 1 dot keeps bars visible; parameter 1 is not used.
                e.moduloLargura = std::max(1, inteiro(ps, 0, 2));
                e.barraAltura = inteiro(ps, 2, e.barraAltura);
            } else if (n == "BC" || n == "BE" || n == "BQ") {
                // Only remembered here; the bar code is drawn when the field's data arrives.
                e.codigo = n;
                e.codigoParams = ps;
            } else if (n == "FH") {
                e.hexa = true;
                if (!k.param.isEmpty()) e.indicadorHexa = k.param[0];
            } else if (n == "FD" || n == "FV") {
                d.campo(e, k.param);
            } else if (n == "FS") {
                e.codigo.clear();
                e.bloco = false;
                e.hexa = false;
                e.temFonte = false;
                e.linhaBase = false;
            } else if (n == "GB") {
                const int t = std::max(1, inteiro(ps, 2, 1));
                // Neither side is thinner than the border, so ^GB200,0,3 is a line of 200 x 3
                // dots.
                const int w = std::max(t, inteiro(ps, 0, t)), h = std::max(t, inteiro(ps, 1, t));
                const QColor cor = letra(ps, 3, 'B') == 'W' ? Qt::white : Qt::black;
                const QRect caixa(e.casaX + e.x, e.casaY + e.y, w, h);
                p.fillRect(caixa, cor);
                // A frame is a solid box with a white interior: 200 x 100 with border 3 leaves 194
                // x 94 inside. When the borders meet, the box stays solid.
                if (t * 2 < std::min(w, h)) p.fillRect(caixa.adjusted(t, t, -t, -t), Qt::white);
            } else if (n == "PW") {
                e.largura = inteiro(ps, 0, 0);
            } else if (n == "LL") {
                e.comprimento = inteiro(ps, 0, 0);
            } else if (n == "CI" || n == "PQ") {
                // Code page (the text arrives decoded) and quantity: nothing to draw.
            } else {
                // An unsupported command is listed and skipped, and the rest of the label is still
                // drawn.
                nao.insert(k.prefixo + n);
            }
        }
        // If the text ended without ^XZ, this only moves past the end and the outer loop stops.
        ++i;  // ^XZ
        p.end();
        const QRect feito = d.extremos();
        // Without ^PW the label ends just past the rightmost mark: right() of 300 gives 320 dots.
        // With nothing marked right() is -1, which still leaves 19.
        const int w = e.largura > 0 ? e.largura : std::min(4000, feito.right() + 20);
        const int h = e.comprimento > 0 ? e.comprimento : std::min(4000, feito.bottom() + 20);
        imagens << tela.copy(0, 0, std::max(1, w), std::max(1, h));
        ++r.etiquetas;
    }
    int largura = 1, altura = 0;
    for (const QImage& im : imagens) {
        largura = std::max(largura, im.width());
        altura += im.height();
    }
    // The gaps of 8 dots lie between labels only: three labels have 16 dots of gap, and one has
    // none.
    altura += 8 * std::max(0, int(imagens.size()) - 1);
    r.imagem = QImage(largura, std::max(1, altura), QImage::Format_RGB32);
    r.imagem.fill(QColor(160, 160, 160));
    QPainter p(&r.imagem);
    int y = 0;
    for (const QImage& im : imagens) {
        p.drawImage(0, y, im);
        y += im.height() + 8;
    }
    r.naoDesenhados = QStringList(nao.begin(), nao.end());
    // The set has no fixed order, so sorting gives the same list for the same label.
    r.naoDesenhados.sort();
    return r;
}

// Frames the preview on a grey ground with the title and one line for each undrawn item below it.
QImage comLegenda(const PreviaZpl& previa, const QString& titulo) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(14);
    const QFontMetrics m(f);
    QStringList linhas{titulo};
    linhas += previa.naoDesenhados;
    const int alturaTexto = int(linhas.size()) * m.height() + 12;
    const int largura = std::max(previa.imagem.width(), m.horizontalAdvance(titulo) + 20);
    // The picture has a margin of 10 on every side, hence the 20 added to both its width and its
    // height.
    QImage r(largura + 20, previa.imagem.height() + 20 + alturaTexto, QImage::Format_RGB32);
    r.fill(QColor(220, 220, 220));
    QPainter p(&r);
    p.drawImage(10, 10, previa.imagem);
    p.setFont(f);
    p.setPen(Qt::black);
    // drawText() takes the baseline, so the ascent is added to bring the top of the first line
    // just under the picture's margin.
    int y = previa.imagem.height() + 20 + m.ascent();
    for (const QString& l : linhas) {
        p.drawText(10, y, l);
        y += m.height();
    }
    return r;
}

}  // namespace pesagem

/*
 * Collects what a label job writes and turns it into a picture. CapturaEtiqueta points the job at
 * its own folder and hands out file paths as ports; after the job has run, impresso() and
 * registro() supply the bytes for desenharEtiqueta(). That function decides between ZPL, drawn at
 * once, and plain lines, and imagem() later renders whichever was kept.
 */
#include "previa_etiqueta.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontMetrics>
#include <QPainter>
#include <QStringDecoder>

#include "codificacao.h"
#include "erros.h"
#include "impressao_etiqueta.h"

namespace pesagem {

namespace {

QImage imagemDeTexto(const QStringList& linhas) {
    QFont f(QStringLiteral("DejaVu Sans Mono"));
    f.setPixelSize(16);
    const QFontMetrics m(f);
    int largura = 100;
    // The 20 pixels are the left and right margins of 10; the minimum of 100 keeps an empty list
    // from giving a zero-width image.
    for (const QString& l : linhas) largura = std::max(largura, m.horizontalAdvance(l) + 20);
    QImage im(largura, int(linhas.size()) * m.height() + 20, QImage::Format_RGB32);
    im.fill(Qt::white);
    QPainter p(&im);
    p.setFont(f);
    p.setPen(Qt::black);
    for (int i = 0; i < linhas.size(); ++i)
        p.drawText(10, 10 + m.ascent() + i * m.height(), linhas[i]);
    return im;
}
}  // namespace

// The callback holds this object's address, so the object must outlive any generation run by
// impressao.
CapturaEtiqueta::CapturaEtiqueta(TImprimeEtqClass& impressao) {
    impressao.PastaTemporaria = pasta_.path();
    impressao.aoGerarArquivo = [this](const QString& arquivo) {
        QFile a(arquivo);
        if (a.open(QIODevice::ReadOnly)) registro_ += a.readAll();
    };
}

QString CapturaEtiqueta::porta(const QString& nome) {
    // A name asked for twice is listed once, otherwise impresso() would append the same file
    // twice.
    if (!portas_.contains(nome)) portas_ << nome;
    return pasta_.filePath(nome);
}

QByteArray CapturaEtiqueta::impresso() const {
    QByteArray tudo;
    for (const QString& nome : portas_) {
        QFile f(pasta_.filePath(nome));
        // A port that was handed out but never written has no file and adds nothing.
        if (f.open(QIODevice::ReadOnly)) tudo += f.readAll();
    }
    return tudo;
}

PreviaEtiqueta desenharEtiqueta(const QByteArray& impresso, const QByteArray& registro,
                                const QString& paginaCodigo) {
    if (impresso.trimmed().isEmpty())
        throw Erro(
            QCoreApplication::translate("pesagem::PreviaEtiqueta", "O layout não gerou etiqueta."));
    PreviaEtiqueta p;
    QStringDecoder utf8(QStringDecoder::Utf8);
    p.texto = utf8.decode(impresso);
    // Bytes that are not valid UTF-8 are decoded again, whole, in the code page; plain ASCII
    // passes the first attempt.
    if (utf8.hasError()) p.texto = dePaginaCodigo(impresso, paginaCodigo);
    p.zpl = p.texto.contains("^XA", Qt::CaseInsensitive);
    if (p.zpl) {
        p.desenho = desenharZpl(p.texto);
        return p;
    }
    // A layout with a "U" field goes to the printer as one direct text, with no lines file.
    for (const QByteArray& l : (registro.isEmpty() ? impresso : registro).split('\n'))
        if (!l.isEmpty()) p.linhas << dePaginaCodigo(QByteArray(l).replace("\r", ""), paginaCodigo);
    return p;
}

QImage PreviaEtiqueta::imagem(int idLayout) const {
    if (!zpl) return imagemDeTexto(linhas);
    const QString titulo =
        desenho.naoDesenhados.isEmpty()
            ? QCoreApplication::translate("pesagem::PreviaEtiqueta",
                                          "Layout %1: %n etiqueta(s), tudo desenhado", nullptr,
                                          desenho.etiquetas)
                  .arg(idLayout)
            : QCoreApplication::translate("pesagem::PreviaEtiqueta",
                                          "Layout %1: comandos não desenhados:")
                  .arg(idLayout);
    return comLegenda(desenho, titulo);
}

}  // namespace pesagem

// The page printer: plain text on pages of the current CUPS queue through Qt's printing. Each
// line is a line of the page; a form feed starts a new page.
#include <QFontDatabase>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>

#include "db/erros.h"
#include "saidas.h"

namespace pesagem {

namespace {

class SaidaPagina final : public SaidaImpressora {
public:
    void abrir() override {
        const QString fila = impressoraAtual();
        if (fila.isEmpty()) throw Erro("Nenhuma impressora instalada");
        impressora_.setPrinterName(fila);
        impressora_.setDocName(QStringLiteral("Pesagem Abate"));
        if (!impressora_.isValid() || !pintor_.begin(&impressora_))
            throw Erro("Não foi possível iniciar a impressão em " + fila);
        pintor_.setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        altura_ = pintor_.fontMetrics().lineSpacing();
    }

    void escrever(const QString& texto) override {
        static const QRegularExpression fimLinha("\r\n|\r|\n");
        const QStringList linhas = texto.split(fimLinha);
        for (int i = 0; i < linhas.size(); ++i) {
            if (i == linhas.size() - 1 && linhas[i].isEmpty()) break;  // after the last line end
            const QStringList paginas = linhas[i].split('\f');
            for (int p = 0; p < paginas.size(); ++p) {
                if (p > 0) novaPagina();
                if (y_ + altura_ > pintor_.viewport().height()) novaPagina();
                pintor_.drawText(0, y_ + pintor_.fontMetrics().ascent(), paginas[p]);
                if (p == paginas.size() - 1) y_ += altura_;
            }
        }
    }

    void fechar() override {
        if (!pintor_.end()) throw Erro("Falha ao encerrar a impressão");
    }

private:
    void novaPagina() {
        if (!impressora_.newPage()) throw Erro("Falha ao iniciar nova página");
        y_ = 0;
    }

    QPrinter impressora_{QPrinter::HighResolution};
    QPainter pintor_;
    int y_ = 0;
    int altura_ = 0;
};

}  // namespace

std::unique_ptr<SaidaImpressora> saidaPagina() { return std::make_unique<SaidaPagina>(); }

}  // namespace pesagem

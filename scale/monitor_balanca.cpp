/*
 * Cuts a scale's bytes into frames and reads them, and separately turns scale activity into timed
 * events for a list of views. LeitorQuadros owns the configured parser; MonitorBalanca keeps the
 * frame counts, the frame rate and the silence warnings. A frame restarts the warnings that
 * verificarSilencio advances, and that method has to be called repeatedly to notice a pause.
 */
#include "monitor_balanca.h"

#include <algorithm>

#include "conexao_balanca.h"
#include "formato_numerico.h"

namespace pesagem {

void configurarParser(TBalanca& b, const TParametrizacaoPeriferico& p) {
    b.PosicaoCaracterEstabilizacao = qint16(p.PosicoesInicioEstab);
    b.CaracterPesoEstavel = p.CaracterEstab;
    b.PosicaoInicioPeso = qint16(p.PosicoesInicioPeso);
    b.TamanhoPeso = qint16(p.TamanhoString);
    b.CasasDecimaisPeso = qint16(p.NumeroDecimais);
    b.UtilizaEstabilizacaoBalanca = qint16(p.UtilizaEstabilizacaoBalanca);
    b.QuantidadeVerificacoesPeso = qint16(p.QuantidadeVerificacaoPeso);
    b.ProtocoloCapturaPeso = p.protocoloCapturaPeso;
    b.CaracterInicioString = p.CaracterInicio;
    b.TamanhoBuffer = qint16(p.TamanhoBuffer);
    b.FormaEnvioPeso = qint16(p.FormaEnvioPeso);
    b.PosicaoInicioIndicadorPesagem = qint16(p.PosicaoInicioIndicadorPesagem);
    b.TamanhoIndicadorPesagem = qint16(p.TamanhoIndicadorPesagem);
    b.CaracterFimString = p.CaracterFim;
    // Clamped before narrowing, since a larger value would wrap in qint16: 70000 would turn into
    // 4464 instead of 32767. The mask covers the bits of one byte.
    b.PosicaoByteEstabilizacao = qint16(std::clamp(p.PosicaoByteEstab, 0, 32767));
    b.MascaraBitEstabilizacao = qint16(std::clamp(p.MascaraBitEstab, 0, 255));
    b.BitEstabilizacaoIndicaMovimento = p.BitEstabMovimento;
}

LeitorQuadros::LeitorQuadros(const TParametrizacaoPeriferico& p, bool serial) : serial_(serial) {
    configurarParser(parser_, p);
}

QList<LeituraQuadro> LeitorQuadros::receber(const QByteArray& bytes) {
    QList<LeituraQuadro> r;
    // Latin-1 maps each byte to the character with the same code, so positions and character codes
    // in the frame match the bytes sent.
    for (const QString& q : cortarQuadros(parser_, QString::fromLatin1(bytes))) {
        const bool vazio =
            std::all_of(q.begin(), q.end(), [](QChar c) { return c.unicode() <= ' '; });
        // On a serial link a frame of nothing but blanks and control characters is dropped; on
        // other links it still reaches the parser.
        if (q.isEmpty() || (serial_ && vazio)) continue;
        r << parser_.ler(q);
    }
    return r;
}

MonitorBalanca::MonitorBalanca(int limiteQuadros) : limite_(limiteQuadros) {
    inicio_.start();
    relogio = [this] { return inicio_.elapsed(); };
}

EventoMonitor MonitorBalanca::novo(EventoMonitor::Tipo tipo) const {
    EventoMonitor e;
    e.tipo = tipo;
    e.hora = QTime::currentTime();
    e.ms = relogio();
    return e;
}

void MonitorBalanca::entregar(const EventoMonitor& e) {
    for (const Vista& v : vistas_) v(e);
}

void MonitorBalanca::bytesRecebidos(const QByteArray& bytes) {
    if (bastam()) return;
    EventoMonitor e = novo(EventoMonitor::Tipo::Bytes);
    e.bytes = bytes;
    entregar(e);
}

void MonitorBalanca::quadroLido(const LeituraQuadro& leitura) {
    if (bastam()) return;  // the frames of the read that brought the last one
    EventoMonitor e = novo(EventoMonitor::Tipo::Quadro);
    e.leitura = leitura;
    // -1 marks a frame with no earlier one to measure from.
    e.desde = ultimo_ < 0 ? -1 : e.ms - ultimo_;
    ultimo_ = e.ms;
    recentes_.push_back(e.ms);
    while (recentes_.front() < e.ms - 2000) recentes_.pop_front();
    // The rate counts intervals, not frames: frames at 0, 500 and 1000 ms give 2 intervals in 1000
    // ms, so 2 per second. A lone frame has a zero window and sets no rate.
    const double janela = double(std::min<qint64>(2000, e.ms - recentes_.front()));
    if (janela > 0) e.quadrosPorSegundo = double(recentes_.size() - 1) * 1000.0 / janela;
    ++quadros_;
    if (leitura.recusado()) {
        ++recusados_;
        ++porMotivo_[leitura.recusa];
    }
    avisos_ = 0;
    entregar(e);
}

void MonitorBalanca::ligacaoMudou(const QString& descricao) {
    EventoMonitor e = novo(EventoMonitor::Tipo::Ligacao);
    e.ligacao = descricao;
    entregar(e);
}

// Before the first frame ultimo_ is negative, and the silence is measured from the clock's zero.
qint64 MonitorBalanca::desdeUltimo() const { return relogio() - std::max<qint64>(ultimo_, 0); }

void MonitorBalanca::verificarSilencio() {
    const qint64 parado = desdeUltimo();
    // Warns once for each full 2 s of silence: at 4500 ms the quotient is 2, so after one warning
    // a second goes out, and the next waits for 6000 ms.
    if (parado < 2000 || parado / 2000 <= avisos_) return;
    avisos_ = parado / 2000;
    EventoMonitor e = novo(EventoMonitor::Tipo::Silencio);
    e.desde = parado;
    entregar(e);
}

}  // namespace pesagem

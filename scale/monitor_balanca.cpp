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
}

LeitorQuadros::LeitorQuadros(const TParametrizacaoPeriferico& p, bool serial) : serial_(serial) {
    configurarParser(parser_, p);
}

LeituraQuadro LeitorQuadros::ler(TBalanca& parser, const QString& quadro) {
    ajustarFormatoNumerico();  // as the dispatch does before the weighing routine reads
    parser.processarString(quadro);
    LeituraQuadro l;
    l.quadro = quadro;
    l.processado = parser.StringProcessada;
    l.peso = parser.Peso();
    l.estavel = parser.PesoEstavel();
    return l;
}

QList<LeituraQuadro> LeitorQuadros::receber(const QByteArray& bytes) {
    QList<LeituraQuadro> r;
    for (const QString& q : cortarQuadros(parser_, QString::fromLatin1(bytes))) {
        const bool vazio =
            std::all_of(q.begin(), q.end(), [](QChar c) { return c.unicode() <= ' '; });
        if (q.isEmpty() || (serial_ && vazio)) continue;
        r << ler(parser_, q);
    }
    return r;
}

}  // namespace pesagem

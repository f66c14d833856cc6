#pragma once
// A printer's host name looked up within a deadline: the system's resolver has no time limit of
// its own, and a name server that does not answer would hold weighing for its whole timeout.
#include <netdb.h>

#include <QDeadlineTimer>
#include <QString>
#include <memory>

namespace pesagem {

struct LiberarEnderecos {
    void operator()(addrinfo* a) const { ::freeaddrinfo(a); }
};
using Enderecos = std::unique_ptr<addrinfo, LiberarEnderecos>;

// The stream addresses of host and port. A numeric address is read at once; a name is looked up
// on a thread of its own, waited for until prazo. Throws pesagem::Erro naming the host when the
// name is unknown or the name server did not answer in time.
Enderecos resolverEnderecos(const QString& host, quint16 porta, const QDeadlineTimer& prazo);

}  // namespace pesagem

// SPDX-License-Identifier: MIT
#pragma once

// A server on 127.0.0.1 for the length of a test: it notes the first line
// of every TCP connection (an HTTP request, a WebSocket's handshake,
// anything) and answers it with a small page, and counts the UDP packets
// that reach its port of the same number. Only the loopback address is
// used; the listening thread polls in bounded steps and ends with the
// object.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace korset::e2e {

class LoopbackServer {
 public:
  LoopbackServer() {
    tcp_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // A free port for TCP, then the same for UDP; a port taken for UDP
    // makes another try.
    for (int attempt = 0; attempt < 20 && port_ == 0; ++attempt) {
      a.sin_port = 0;
      if (tcp_ >= 0 && bind(tcp_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) {
        socklen_t n = sizeof a;
        getsockname(tcp_, reinterpret_cast<sockaddr*>(&a), &n);
        udp_ = socket(AF_INET, SOCK_DGRAM, 0);
        if (bind(udp_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) {
          port_ = ntohs(a.sin_port);
          break;
        }
        close(udp_);
        udp_ = -1;
      }
      close(tcp_);
      tcp_ = socket(AF_INET, SOCK_STREAM, 0);
    }
    if (port_ == 0 || listen(tcp_, 16) != 0) return;
    thread_ = std::thread([this] { Serve(); });
  }
  ~LoopbackServer() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    if (tcp_ >= 0) close(tcp_);
    if (udp_ >= 0) close(udp_);
  }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  /// The port of both, 0 when the server could not start.
  int port() const { return port_; }
  /// "http://127.0.0.1:PORT" and the like.
  std::string Address(const std::string& scheme) const {
    return scheme + "://127.0.0.1:" + std::to_string(port_);
  }
  /// The first line of each TCP connection so far.
  std::vector<std::string> Requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
  }
  int UdpPackets() const { return udp_packets_; }

 private:
  void Serve() {
    constexpr int kStepMs = 50;
    while (!stop_) {
      pollfd fds[2] = {{tcp_, POLLIN, 0}, {udp_, POLLIN, 0}};
      if (poll(fds, 2, kStepMs) <= 0) continue;
      if (fds[1].revents & POLLIN) {
        char packet[2048];
        if (recv(udp_, packet, sizeof packet, 0) >= 0) ++udp_packets_;
      }
      if (fds[0].revents & POLLIN) Answer(accept(tcp_, nullptr, nullptr));
    }
  }

  void Answer(int connection) {
    if (connection < 0) return;
    std::string got;
    char buf[1024];
    // What comes within a few seconds (a busy machine is slow), up to the
    // end of the first line.
    for (int step = 0; step < 30 && got.find('\n') == std::string::npos; ++step) {
      pollfd fd{connection, POLLIN, 0};
      if (poll(&fd, 1, 100) <= 0) continue;
      const ssize_t n = recv(connection, buf, sizeof buf, 0);
      if (n <= 0) break;
      got.append(buf, static_cast<std::size_t>(n));
    }
    {
      std::lock_guard<std::mutex> lock(mutex_);
      requests_.push_back(got.substr(0, got.find_first_of("\r\n")));
    }
    const std::string page = "<html><title>Remote</title>remote</html>";
    const std::string answer = "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: " +
                               std::to_string(page.size()) + "\r\nConnection: close\r\n\r\n" + page;
    send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
    close(connection);
  }

  int tcp_ = -1;
  int udp_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> udp_packets_{0};
  mutable std::mutex mutex_;
  std::vector<std::string> requests_;
  std::thread thread_;
};

}  // namespace korset::e2e

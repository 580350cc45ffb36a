#pragma once
// Helpers of the tests that use the shared test office: its engine options, the pid behind an office
// pipe, and the saved workbook read back by a reader other than the office.

#include <lqexcel/OfficeEngine.h>

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <cstdio>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace officetest {

inline lqexcel::OfficeOptions SharedOffice()
{
    lqexcel::OfficeOptions options;
    options.pipe = LQ_TEST_OFFICE_PIPE;
    options.profile = LQ_TEST_OFFICE_PROFILE;
    return lqexcel::ResolveOfficeOptions(options);
}

// The process listening on an office pipe; -1 when none listens.
inline pid_t PipeOwner(const std::string& pipe)
{
    const std::string path = "/tmp/OSL_PIPE_" + std::to_string(::getuid()) + "_" + pipe;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return -1;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    pid_t pid = -1;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        ucred cred{};
        socklen_t size = sizeof cred;
        if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &size) == 0)
            pid = cred.pid;
    }
    ::close(fd);
    return pid;
}

// The workbook as the outside reader sees it: {"sheets": [...], "cells": {sheet: {A1: [value, kind]}},
// "merges": {sheet: [...]}, "pictures": {sheet: [{col, row, width, height}]}}; empty when it fails.
inline QJsonObject ReadBack(const std::string& path)
{
    const std::string command =
        std::string(LQ_TEST_PYTHON3) + " " + LQ_TEST_WORKBOOK_READER + " '" + path + "' 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return {};
    QByteArray text;
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        text.append(buffer, static_cast<qsizetype>(n));
    ::pclose(pipe);
    const QJsonDocument doc = QJsonDocument::fromJson(text);
    if (!doc.isObject())
        std::fprintf(stderr, "workbook reader: %s\n", text.constData());
    return doc.object();
}

} // namespace officetest

// The exceptions the game raises for the application's exception display to show.
#pragma once

#include <QString>
#include <exception>
#include <string>

class Exception : public std::exception {
public:
    explicit Exception(QString message) : message_(std::move(message)), utf8_(message_.toStdString()) {}
    const QString& Message() const { return message_; }
    const char* what() const noexcept override { return utf8_.c_str(); }

private:
    QString message_;
    std::string utf8_;
};

// Raised by TFileStream: "Cannot open file %s".
class EFOpenError : public Exception {
public:
    using Exception::Exception;
};

// Raised when a records file cannot be created: "Cannot create file %s".
class EFCreateError : public Exception {
public:
    using Exception::Exception;
};

// Raised when a records file cannot be replaced (a full disk, a failed rename): "Stream write error: %s".
class EWriteError : public Exception {
public:
    using Exception::Exception;
};

// Raised by TFileStream when an existing file cannot be read.
class EReadError : public Exception {
public:
    using Exception::Exception;
};

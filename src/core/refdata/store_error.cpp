/*
 * Maps the engine's result code of a failed statement to a plain Chinese reason, then wraps that
 * reason into the message shown after a failed read; the engine's own text is not used here.
 */
#include "refdata/store_error.h"

#include <sqlite3.h>

#include "text/gbk_literal.h"

namespace lumivo {

std::string plainReason(const StoreError& error) {
    // The low byte of an extended result code is its primary code, so SQLITE_IOERR_READ (266)
    // reads as SQLITE_IOERR (10); any unlisted code, 0 among them, gives the unknown reason.
    switch (error.code & 0xff) {
        case SQLITE_NOMEM:
            return "内存不足"_gbk;
        case SQLITE_FULL:
            return "磁盘空间不足"_gbk;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return "数据文件已损坏"_gbk;
        case SQLITE_CANTOPEN:
            return "数据文件无法打开"_gbk;
        case SQLITE_IOERR:
            return "读写数据文件时出错"_gbk;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return "数据文件正被占用"_gbk;
        case SQLITE_PERM:
        case SQLITE_READONLY:
        case SQLITE_AUTH:
            return "没有读写数据文件的权限"_gbk;
        case SQLITE_INTERRUPT:
        case SQLITE_ABORT:
            return "读取被中断"_gbk;
        case SQLITE_MISUSE:
            return "参考数据没有打开"_gbk;
        case SQLITE_ERROR:
        case SQLITE_SCHEMA:
        case SQLITE_MISMATCH:
        case SQLITE_CONSTRAINT:
        case SQLITE_RANGE:
        case SQLITE_TOOBIG:
            return "数据文件的内容与本程序不符"_gbk;
        default:
            return "出现了未知的错误"_gbk;
    }
}

std::string readFailureMessage(const StoreError& error) {
    return "读取参考数据时出错（"_gbk + plainReason(error) + "），显示的结果可能不完整。"_gbk;
}

}  // namespace lumivo

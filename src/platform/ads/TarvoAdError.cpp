/*
 * Maps numeric ad error codes to Chinese log texts; an unlisted number stays visible because it is
 * appended to the fallback.
 */
#include "ads/TarvoAdError.h"

namespace roadlet {

std::string TarvoAdError::GetErrorCode(int code) {
    switch (code) {
    case NETWORK_ERROR_CODE:
        return "客户端网络错误";
    case NO_FILL_ERROR_CODE:
        return "没有获取到广告数据";
    case LOAD_TOO_FREQUENTLY_ERROR_CODE:
        return "请求接口过于频繁";
    case IMPRESSION_LIMIT_ERROR_CODE:
        return "展示超出限制";
    case SERVER_ERROR_CODE:
        return "服务器错误";
    case INTERNAL_ERROR_CODE:
        return "服务器网络错误";
    case TIME_OUT_CODE:
        return "获取广告数据等待时间超时";
    case UNKNOW_ERROR_CODE:
        return "未知错误";
    default:
        // Code 1500, for example, gives "超出错误列表 1500".
        return "超出错误列表 " + std::to_string(code);
    }
}

} // namespace roadlet

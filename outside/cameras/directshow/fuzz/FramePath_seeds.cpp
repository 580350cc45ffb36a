// Seeds of the frame-path target: a YUYV frame and a JPEG frame of the sizes the header bytes choose.
#include <opencv2/imgcodecs.hpp>

#include <fstream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    const std::string folder = argv[1];
    std::vector<unsigned char> yuyv = {0, 15, 15, 0};
    yuyv.resize(4 + 32 * 16 * 2, 128);
    std::ofstream(folder + "/yuyv", std::ios::binary)
        .write(reinterpret_cast<const char*>(yuyv.data()), static_cast<std::streamsize>(yuyv.size()));
    cv::Mat gray(16, 32, CV_8UC1, cv::Scalar(90));
    std::vector<unsigned char> jpeg;
    cv::imencode(".jpg", gray, jpeg);
    jpeg.insert(jpeg.begin(), {1, 15, 15, 0});
    std::ofstream(folder + "/mjpeg", std::ios::binary)
        .write(reinterpret_cast<const char*>(jpeg.data()), static_cast<std::streamsize>(jpeg.size()));
    return 0;
}

/*
 * A threaded host for the tests: PHP's embed SAPI serving requests from several threads at once.
 *   harness <php.ini> <script> <threads> <requests> [argument...]
 * Every thread serves its requests one after another, each running the script with $argv = [script,
 * thread, request, argument...]; what the requests printed is summed up at the end, one line for
 * each distinct output with the number of requests that printed it. Builds against a thread-safe
 * PHP's headers and libphp.
 */
#include <sapi/embed/php_embed.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

thread_local std::string *output = nullptr;

size_t write_output(const char *text, size_t length)
{
	if (output != nullptr) {
		output->append(text, length);
	}
	return length;
}

std::mutex outputs_lock;
std::map<std::string, int> outputs;

void serve(const char *script, int thread, int requests, const std::vector<std::string> &arguments)
{
	(void) ts_resource(0);
	for (int request = 0; request < requests; request++) {
		std::string printed;
		output = &printed;
		std::vector<std::string> words{script, std::to_string(thread), std::to_string(request)};
		words.insert(words.end(), arguments.begin(), arguments.end());
		std::vector<char *> argv;
		for (std::string &word : words) {
			argv.push_back(word.data());
		}
		argv.push_back(nullptr);
		SG(options) |= SAPI_OPTION_NO_CHDIR;
		SG(request_info).argc = static_cast<int>(words.size());
		SG(request_info).argv = argv.data();
		if (php_request_startup() == FAILURE) {
			printed = "the request did not start";
		} else {
			SG(headers_sent) = 1;
			SG(request_info).no_headers = 1;
			zend_file_handle file;
			zend_stream_init_filename(&file, script);
			php_execute_script(&file);
			zend_destroy_file_handle(&file);
			php_request_shutdown(nullptr);
		}
		output = nullptr;
		while (!printed.empty() && printed.back() == '\n') {
			printed.pop_back();
		}
		std::lock_guard<std::mutex> hold(outputs_lock);
		outputs[printed]++;
	}
	ts_free_thread();
}

}

int main(int argc, char **argv)
{
	if (argc < 5) {
		std::fprintf(stderr, "usage: %s php.ini script threads requests [argument...]\n", argv[0]);
		return 2;
	}
	const char *script = argv[2];
	int threads = std::atoi(argv[3]);
	int requests = std::atoi(argv[4]);
	std::vector<std::string> arguments(argv + 5, argv + argc);

	php_embed_module.php_ini_path_override = argv[1];
	php_embed_module.ub_write = write_output;
	char *own_argv[] = {argv[0], nullptr};
	if (php_embed_init(1, own_argv) == FAILURE) {
		std::fprintf(stderr, "the embedded PHP did not start\n");
		return 1;
	}
	std::vector<std::thread> serving;
	for (int thread = 0; thread < threads; thread++) {
		serving.emplace_back(serve, script, thread, requests, std::cref(arguments));
	}
	for (std::thread &thread : serving) {
		thread.join();
	}
	php_embed_shutdown();
	for (const auto &[printed, count] : outputs) {
		std::printf("%d × %s\n", count, printed.c_str());
	}
	return 0;
}

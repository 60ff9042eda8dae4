/* A C program that uses the library only through velmarsund.h, as a customer's program would.
 *
 *   velmarsund_check version              the library's version
 *   velmarsund_check answer FILE          the answer to the request text in FILE on standard output;
 *                                         a refusal's message on standard error, exit status = the status
 *   velmarsund_check threads N FILE       the same answer, after N threads have each answered FILE
 *                                         several times at once; exit status 1 when any answer differs
 *                                         from the one a single call gave */
#include "velmarsund.h"

#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

/* Calls each thread makes; the failure message multiplies it by the thread count to give the
   total. */
enum { kRounds = 3 };

/* Reads the whole file into a heap buffer that the caller frees with free. Whenever less than 64
   KiB is free, the capacity grows to twice itself plus 64 KiB (65536, then 196608, then 458752),
   and reading stops at the first fread that returns 0. The buffer is not NUL-terminated; an empty
   file still gives a buffer with length 0, and NULL means the file could not be opened or memory
   ran out. */
static char* ReadAll(const char* path, size_t* length)
{
    FILE* f = fopen(path, "rb");
    char* text = NULL;
    size_t size = 0;
    size_t capacity = 0;
    if (!f) return NULL;
    for (;;) {
        size_t got;
        if (capacity - size < 65536) {
            char* more;
            capacity = capacity * 2 + 65536;
            more = (char*)realloc(text, capacity);
            if (!more) {
                free(text);
                fclose(f);
                return NULL;
            }
            text = more;
        }
        got = fread(text + size, 1, capacity - size, f);
        size += got;
        if (got == 0) break;
    }
    fclose(f);
    *length = size;
    return text;
}

/* One per thread. The request and expected answer are shared and only read; differing is written
   only by its own thread. */
struct Job {
    const char* request;
    size_t length;
    const char* expected;
    size_t expectedLength;
    int expectedStatus;
    int differing;
};

static void* Answer(void* argument)
{
    struct Job* job = (struct Job*)argument;
    int round;
    for (round = 0; round < kRounds; ++round) {
        char* answer = NULL;
        size_t length = 0;
        const int status = velmarsund_calculate(job->request, job->length, &answer, &length);
        /* Status and length are compared before memcmp, so memcmp reads only as many bytes as the
           expected answer holds. */
        if (status != job->expectedStatus || length != job->expectedLength ||
            memcmp(answer, job->expected, length) != 0)
            ++job->differing;
        velmarsund_free(answer);
    }
    return NULL;
}

int main(int argc, char** argv)
{
    char* request;
    size_t length = 0;
    char* answer = NULL;
    size_t answerLength = 0;
    int status;
    int threads = 0;
    const char* path;
#ifdef _WIN32
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
    if (argc == 2 && strcmp(argv[1], "version") == 0) {
        printf("%s\n", velmarsund_version());
        return 0;
    }
    if (argc == 3 && strcmp(argv[1], "answer") == 0) {
        path = argv[2];
    } else if (argc == 4 && strcmp(argv[1], "threads") == 0 && atoi(argv[2]) > 0) {
        threads = atoi(argv[2]);
        path = argv[3];
    } else {
        fprintf(stderr, "usage: velmarsund_check version | answer FILE | threads N FILE\n");
        /* Exit statuses: 64 for usage, 65 for an unreadable file, 66 for a missing answer or
           failed allocation or thread start, 67 for a failed flush. */
        return 64;
    }
    request = ReadAll(path, &length);
    if (!request) {
        fprintf(stderr, "velmarsund_check: cannot read %s\n", path);
        return 65;
    }
    status = velmarsund_calculate(request, length, &answer, &answerLength);
    /* Every status, refusals included, must come with an answer whose reported length equals its
       strlen, so the text holds no NUL before its end. */
    if (answer == NULL || strlen(answer) != answerLength) {
        fprintf(stderr, "velmarsund_check: no answer, or its length is not the text's\n");
        return 66;
    }
    if (threads > 0) {
        /* calloc zeroes each job's differing counter before its thread starts. */
        struct Job* jobs = (struct Job*)calloc((size_t)threads, sizeof *jobs);
        pthread_t* ids = (pthread_t*)calloc((size_t)threads, sizeof *ids);
        int i;
        int differing = 0;
        if (!jobs || !ids) return 66;
        for (i = 0; i < threads; ++i) {
            jobs[i].request = request;
            jobs[i].length = length;
            jobs[i].expected = answer;
            jobs[i].expectedLength = answerLength;
            jobs[i].expectedStatus = status;
            if (pthread_create(&ids[i], NULL, Answer, &jobs[i]) != 0) return 66;
        }
        for (i = 0; i < threads; ++i) {
            /* Each count is read only after its thread has been joined. */
            pthread_join(ids[i], NULL);
            differing += jobs[i].differing;
        }
        free(jobs);
        free(ids);
        if (differing) {
            fprintf(stderr, "velmarsund_check: %d of %d answers from %d threads differ from one thread's\n",
                    differing, threads * kRounds, threads);
            return 1;
        }
    }
    /* The request is freed only here, after every thread that reads it has finished. */
    free(request);
    /* A refusal's message goes to standard error and the library's status becomes the exit status. */
    if (status != VELMARSUND_OK) {
        fprintf(stderr, "%s\n", answer);
        velmarsund_free(answer);
        return status;
    }
    /* Written by length rather than as a C string, so the output is exactly the answer's bytes. */
    fwrite(answer, 1, answerLength, stdout);
    velmarsund_free(answer);
    return fflush(stdout) == 0 ? 0 : 67;
}

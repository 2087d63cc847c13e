#include "net/web_bench.h"
#include "support/data_rows.h"
#include "support/scripted_web_server.h"

using enum ServerAnswer::Fault;

namespace {

// What object storage says of an error.
QByteArray Error(const QByteArray& status, const QByteArray& code, const QByteArray& more = {}) {
    return ScriptedWebServer::Full(
        status, "<?xml version=\"1.0\"?>\n<Error><Code>" + code + "</Code>" + more + "</Error>");
}

}  // namespace

// Pictures in object storage, against a server in this process.
class TestObjectStorage : public QObject {
    Q_OBJECT

  private slots:
    void Buckets_data() {
        const Rows<QString, QString, QByteArray, QByteArray> row;
        row("path", "storage.example.org", "cam", "https://storage.example.org/cam/web/pw.jpg",
            "us-east-1");
        row("own server", "http://127.0.0.1:9000", "cam", "http://127.0.0.1:9000/cam/web/pw.jpg",
            "us-east-1");
        row("in front", "cam.s3.fr-par.example.org", "cam",
            "https://cam.s3.fr-par.example.org/web/pw.jpg", "fr-par");
        row("AWS", "s3.eu-central-1.amazonaws.com", "cam",
            "https://cam.s3.eu-central-1.amazonaws.com/web/pw.jpg", "eu-central-1");
        row("AWS without region", "s3.amazonaws.com", "cam",
            "https://cam.s3.amazonaws.com/web/pw.jpg", "us-east-1");
        row("AWS, point in the bucket", "s3.amazonaws.com", "my.cam",
            "https://s3.amazonaws.com/my.cam/web/pw.jpg", "us-east-1");
        row("AWS, no name in the bucket", "s3.amazonaws.com", "xn--zca1",
            "https://s3.amazonaws.com/xn--zca1/web/pw.jpg", "us-east-1");
    }

    void Buckets() {
        const auto [server, bucket, address, region] =
            Row<QString, QString, QByteArray, QByteArray>();
        const S3Place place =
            S3Place::Of({.Way = Protocol::S3, .Server = server, .Folder = "web", .Bucket = bucket});
        QCOMPARE(place.Bucket.Address(place.PathOf("pw.jpg")), address);
        QCOMPARE(place.KeyOf("pw.jpg"), "web/pw.jpg");
        QCOMPARE(place.Region, region);
    }

    // The examples of the maker of this signature.
    void Signatures_data() {
        const Rows<QByteArray, QByteArray, HttpHeaders, HttpHeaders, QByteArray, QByteArray> row;
        row("get", "GET", "/test.txt", {}, {{"Range", "bytes=0-9"}}, "",
            "f0e8bdb87c964420e857bd35b5d6ed310bd44f0170aba48dd91039c6036bdb41");
        row("put", "PUT", "/test%24file.text", {},
            {{"Date", "Fri, 24 May 2013 00:00:00 GMT"},
             {"x-amz-storage-class", "REDUCED_REDUNDANCY"}},
            "Welcome to Amazon S3.",
            "98ad721746da40c64f1a55b78f14c238d841ea1380cd77a1b5971af0ece108bd");
        row("lifecycle", "GET", "/", {{"lifecycle", ""}}, {}, "",
            "fea454ca298b7da1c68078a5d1bdbfbbe0d65c699e0f91ac7a200a0136783543");
        row("list", "GET", "/", {{"prefix", "J"}, {"max-keys", "2"}}, {}, "",
            "34b48302e7b5fa45bde8084f4b7868a86f0a534bc59db6670ed5711ef69dc6f7");
    }

    void Signatures() {
        const auto [verb, path, query, headers, body, signature] =
            Row<QByteArray, QByteArray, HttpHeaders, HttpHeaders, QByteArray, QByteArray>();
        const QByteArray moment =
            S3Signature::Moment(QDateTime(QDate(2013, 5, 24), QTime(), Qt::UTC).toLocalTime());
        S3Question question{verb, path, query, headers, S3Signature::HashOf(body)};
        question.Headers += {{"Host", "examplebucket.s3.amazonaws.com"},
                             {"x-amz-date", moment},
                             {"x-amz-content-sha256", question.BodyHash}};
        const S3Keys keys{"AKIAIOSFODNN7EXAMPLE", "wJalrXUtnFEMI/K7MDENG/bPxRfiCYEXAMPLEKEY",
                          "us-east-1"};
        const QByteArray value = S3Signature::Authorization(question, keys, moment);
        QVERIFY2(value.endsWith(",Signature=" + signature), value.constData());
    }

    void StoresObjects() {
        ScriptedWebServer server;
        server.Script = {{.Verb = "GET", .Answer = "200 OK"}};
        WebBench bench(To(server, Protocol::S3));
        for (int i = 0; i < 2; ++i) QCOMPARE(bench.Publish("picture"), ServerAnswer());
        const QStringList turns{"PUT /dav/bucket/my%20cam/pw.jpg",
                                "PUT /dav/bucket/my%20cam/pw1.jpg",
                                "DELETE /dav/bucket/my%20cam/pw1.jpg"};
        QCOMPARE(server.Said(),
                 QStringList("GET /dav/bucket/?list-type=2&max-keys=1&prefix=my%20cam%2F") + turns +
                     turns);
        const auto sent = server.Questions[1].Headers;
        QCOMPARE(sent["cache-control"], "max-age=60");
        QCOMPARE(sent["x-amz-date"], S3Signature::Moment(bench.Time.Now()));
        QVERIFY(sent["authorization"].contains("Credential=cam/" + sent["x-amz-date"].left(8) +
                                               "/eu-1/s3/"
                                               "aws4_request,SignedHeaders=cache-control;content-"
                                               "type;host;x-amz-content-sha256;x-amz-date,"));
        QCOMPARE(server.Questions[2].Headers["x-amz-copy-source"], "/bucket/my%20cam/pw.jpg");
        QVERIFY(!bench.Talk.join(' ').contains("ignature"));
    }

    void StorageFaults_data() {
        const Rows<WebFault, ServerFault, QString> row;
        row("no such key", {"GET", Error("403 No", "InvalidAccessKeyId")}, LoginRefused,
            "InvalidAccessKeyId");
        row("wrong secret",
            {"GET", Error("403 No", "SignatureDoesNotMatch", "<Message>a &lt; b</Message>")},
            SignatureRefused, "SignatureDoesNotMatch: a < b");
        row("clock",
            {"GET", Error("403 No", "RequestTimeTooSkewed",
                          "<ServerTime>2026-03-04T12:00:00Z</ServerTime>")},
            ClockWrong, "2026-03-04T12:00:00Z");
        row("no bucket", {"GET", Error("404 No", "NoSuchBucket")}, BucketMissing, "NoSuchBucket");
        row("wrong region",
            {"GET", Error("400 No", "AuthorizationHeaderMalformed", "<Region>eu-2</Region>")},
            WrongRegion, "eu-2");
        row("moved",
            {"GET", Error("301 Moved\r\nx-amz-bucket-region: eu-3", "PermanentRedirect",
                          "<Endpoint>e.example.org</Endpoint>")},
            WrongRegion, "eu-3");
        row("moved, elsewhere",
            {"GET", Error("301 Moved", "PermanentRedirect", "<Endpoint>e.example.org</Endpoint>")},
            WrongRegion, "e.example.org");
        row("redirected",
            {"GET", ScriptedWebServer::Full("302 Found\r\nLocation: https://example.org/")},
            RedirectedAway, "https://example.org/");
        row("may only write", {"GET", Error("403 No", "AccessDenied")}, None, "");
        row("may not write", {"PUT", Error("403 No", "AccessDenied")}, Forbidden, "AccessDenied");
        row("too large", {"PUT", Error("400 No", "EntityTooLarge")}, TooLarge, "EntityTooLarge");
        row("full", {"PUT", Error("507 No", "XMinioStorageFull")}, NoRoom, "XMinioStorageFull");
        row("slow down", {"PUT", Error("503 No", "SlowDown")}, ServerRefused, "SlowDown");
        row("no storage", {"PUT", "405 No"}, PutNotAllowed, "405 No");
        row("copied from nothing",
            {.Verb = "PUT", .Answer = Error("404 No", "NoSuchKey"), .Occurrence = 2}, FileMissing,
            "NoSuchKey");
        row("copy failed late",
            {.Verb = "PUT", .Answer = Error("200 OK", "InternalError"), .Occurrence = 2},
            ServerRefused, "InternalError");
        row("broken words", {"PUT", ScriptedWebServer::Full("403 No", "<Error><Code>Acc")},
            Forbidden, "403 No");
        row("another protocol", {"GET", "+OK ready\r\n"}, NotThisWay, "");
    }

    void StorageFaults() {
        const auto [fault, expected, reply] = Row<WebFault, ServerFault, QString>();
        ScriptedWebServer server;
        server.Script = {fault, {.Verb = "GET", .Answer = "200 OK"}};
        WebBench bench(To(server, Protocol::S3));
        QCOMPARE(bench.Publish("picture"), (ServerAnswer{expected, reply}));
    }
};

QTEST_GUILESS_MAIN(TestObjectStorage)
#include "test_object_storage.moc"
